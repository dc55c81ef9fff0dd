/*
 * Finds the temporary copy that a save left behind and offers it back. A copy counts only when it
 * is newer than the work file and whole, judged by counting CR LF lines against the column and row
 * counts it holds. newer_complete_copy picks the newest such copy, and recovered_copy_or asks the
 * operator before using it.
 */
#include "session/work_file_recovery.h"

#include "model/file_messages.h"
#include "model/io_error.h"
#include "model/leftover_files.h"
#include "model/log_view.h"
#include "model/operating_system.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"

namespace {

// The lines before the table: the header, then its column and row counts.
constexpr int kFixedLines = 68;

}  // namespace

bool is_complete_work_file(const std::string& bytes) {
  // A file not ending in CR LF was cut mid-line, so it is refused before any counting.
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) return false;
  std::size_t lines = 0, cols = 0, rows = 0;
  for (std::size_t start = 0; start < bytes.size(); ++lines) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return false;
    if (lines == kFixedLines - 2 || lines == kFixedLines - 1) {
      auto v = text::parse_int(bytes.substr(start, end - start));
      if (!v || *v < 0 || *v > 1000000) return false;
      (lines == kFixedLines - 2 ? cols : rows) = static_cast<std::size_t>(*v);
    }
    start = end + 2;
  }
  // Example: 2 columns and 3 rows need 68 + 2 + 3 x 2 = 76 lines.
  return lines >= static_cast<std::size_t>(kFixedLines) &&
         lines == kFixedLines + cols + rows * cols;
}

std::string newer_complete_copy(const std::string& path) {
  long long newest = os::modified_ns(path);
  // A negative time for the work file returns empty without looking for copies.
  if (newest < 0) return {};
  std::string best;
  for (const std::string& copy : leftover_files::find(path, leftover_files::kSaveMarker)) {
    long long when = os::modified_ns(copy);
    if (when <= newest) continue;
    // A copy that cannot be read is skipped, and the search goes on.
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
  // The name as the windows show it (Windows-1252), not the file system's UTF-8 bytes.
  const std::string name = text::shown_name(slash == std::string::npos ? path : path.substr(slash + 1));
  bool recover = view.askYesNoCancel(file_message(s.station.langue, FileMessage::RecoverCopy,
                                                  name)) == LogView::Answer::Yes;
  return recover ? copy : path;
}
