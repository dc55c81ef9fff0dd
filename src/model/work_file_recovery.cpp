/*
 * Finds a save's temporary copy that is newer than the work file and holds a complete work file,
 * then asks the operator whether to open that copy instead. Copies are compared by their
 * nanosecond modification times.
 */
#include "model/work_file_recovery.h"

#include <sys/stat.h>

#include "model/file_messages.h"
#include "model/io_error.h"
#include "model/leftover_files.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/work_file.h"

namespace {

// Modification time in nanoseconds; -1 when the file cannot be seen.
long long modified_ns(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  // Seconds times 1e9 plus nanoseconds keeps two saves made within the same second in order.
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}  // namespace

std::string newer_complete_copy(const std::string& path) {
  long long newest = modified_ns(path);
  // With no work file to compare against, no copy is offered.
  if (newest < 0) return {};
  std::string best;
  for (const std::string& copy : leftover_files::find(path, leftover_files::kSaveMarker)) {
    long long when = modified_ns(copy);
    // newest rises with each accepted copy, so the newest complete copy wins. An unreadable or
    // incomplete copy is passed over.
    if (when <= newest) continue;
    try {
      if (!is_complete_work_file(text_file::read_all(copy))) continue;
    } catch (const IoError&) {
      continue;
    }
    newest = when;
    best = copy;
  }
  return best;
}

std::string recovered_copy_or(const Session& s, LogView& view, const std::string& path) {
  std::string copy = newer_complete_copy(path);
  if (copy.empty()) return path;
  auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  bool recover = view.askYesNoCancel(file_message(s.station.langue, FileMessage::RecoverCopy,
                                                  name)) == LogView::Answer::Yes;
  // Only Yes picks the copy; No and Cancel both keep the work file.
  return recover ? copy : path;
}
