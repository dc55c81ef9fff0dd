/*
 * Sorts a folder's entries into possible log files and skipped ones, then reads the files through
 * the import readers into one StationLog per call. folder_contents looks only at names and entry
 * kinds. read_received_logs opens each file and takes its call from the header or the file's stem.
 * It refuses bad calls and keeps the later of two files from one call while naming both. All
 * contact texts go into the one TextPool of ReceivedLogs, which the logs' contact numbers refer
 * to.
 */
#include "checking/received_logs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

#include "checking/published_text.h"
#include "import/log_reader.h"
#include "model/leftover_files.h"
#include "model/text_util.h"
#include "model/operating_system.h"

namespace fs = std::filesystem;

namespace {

bool same_name(const std::string& a, const char* b) {
  // Names are compared without regard to ASCII case, so "Rules.INI" is taken for the rules file.
  return text::upper_ascii(a) == text::upper_ascii(b);
}

bool is_committee_file(const std::string& name) {
  return same_name(name, kRulesFileName) || same_name(name, kMembersFileName);
}

// results.csv, results.html, the reports' folder, and what a killed write of them left.
bool is_results_name(const std::string& name) {
  for (const char* own : {kResultsCsvName, kResultsHtmlName}) {
    if (same_name(name, own)) return true;
    const std::string leftover = std::string(own) + leftover_files::kSaveMarker;
    // Any name starting with a results file's name plus the save marker, in any case, counts as
    // what an interrupted write left.
    if (text::upper_ascii(name).starts_with(text::upper_ascii(leftover))) return true;
  }
  return same_name(name, kReportsFolderName);
}

bool same_folder(const std::string& a, const std::string& b) {
  // An empty out_folder stands for no output folder, so it matches nothing.
  return !b.empty() && os::same_file(a, b);
}

// The kind of an entry that is not a plain file (a link followed), or NotALog for a file.
FileSkip kind_of(const fs::directory_entry& entry, std::string& detail) {
  std::error_code ec;
  // status follows links, so a link is judged by what it points to; the error codes tell a loop
  // from a broken link.
  const fs::file_status st = entry.status(ec);
  if (ec) {
    if (ec == std::errc::too_many_symbolic_link_levels) return FileSkip::LinkLoop;
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
      return FileSkip::DanglingLink;
    detail = ec.message();
    return FileSkip::Unreachable;
  }
  switch (st.type()) {
    case fs::file_type::regular: return FileSkip::NotALog;
    case fs::file_type::directory: return FileSkip::Folder;
    case fs::file_type::fifo: return FileSkip::Fifo;
    case fs::file_type::character:
    case fs::file_type::block: return FileSkip::Device;
    case fs::file_type::socket: return FileSkip::Socket;
    case fs::file_type::not_found: return FileSkip::DanglingLink;
    // Other kinds carry no message, so "?" stands as the detail.
    default: detail.push_back('?'); return FileSkip::Unreachable;
  }
}

// The call of a log without one in its header: its file's name without the extension.
std::string call_of_file(const std::string& path) {
  // For " f6abc .log" the stem " f6abc " is trimmed and upper-cased to "F6ABC".
  return text::upper_ascii(text::trim(os::from_path(os::to_path(path).stem())));
}

fs::file_time_type modified(const std::string& path) {
  std::error_code ec;
  const auto t = fs::last_write_time(os::to_path(path), ec);
  // A time that cannot be read counts as the earliest, so a file with a time wins over one
  // without.
  return ec ? fs::file_time_type::min() : t;
}

// Whether a is sent after b: modified later, or on a tie named later.
bool later(const std::string& a, const std::string& b) {
  const auto ta = modified(a), tb = modified(b);
  // On equal times the paths are compared as byte strings, which gives the same choice on each
  // run.
  return ta != tb ? ta > tb : a > b;
}

// A refused call as the reports name it: UTF-8, one line, cut short.
std::string shown_call(const std::string& utf8) {
  constexpr std::size_t kShown = 40;
  std::string out;
  std::size_t letters = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    // Code points are counted, one for each byte that is not a continuation byte (10xxxxxx); the
    // 41st is replaced by an ellipsis and the rest is dropped.
    if ((c & 0xC0) != 0x80 && ++letters > kShown) {
      text::append_utf8(out, U'\u2026');  // an ellipsis
      return out;
    }
    out += utf8[at];
  }
  return out;
}

// The log as the check keeps it: its contacts' texts once in texts.
StationLog station_log(const std::string& file, const std::string& call, const ImportedLog& log,
                       TextPool& texts) {
  StationLog out{file, call, log.format, log.station, {}};
  out.contacts.reserve(log.contacts.size());
  for (const ImportedContact& c : log.contacts) out.contacts.push_back(received_contact(c, texts));
  return out;
}

}  // namespace

CallFault call_fault(const std::string& call) {
  if (call.empty()) return CallFault::Empty;
  const auto control = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  };
  // Controls are tested before the length, so a long call holding a control is reported as
  // Control.
  if (std::any_of(call.begin(), call.end(), control)) return CallFault::Control;
  if (call.size() > kMaxCallLength) return CallFault::TooLong;
  const auto call_letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_';
  };
  if (!std::all_of(call.begin(), call.end(), call_letter)) return CallFault::NotCallText;
  // A call made only of "/", "-" and "_" passes the letter test but is refused here.
  if (std::none_of(call.begin(), call.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return CallFault::NotCallText;
  return CallFault::None;
}

FolderContents folder_contents(const std::string& folder, const std::string& out_folder) {
  FolderContents contents;
  const bool writes_here = same_folder(folder, out_folder);
  std::error_code ec;
  for (fs::directory_iterator it(os::to_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = os::from_path(p.filename());
    // The rules and members files are dropped before their kind is looked at, so they appear in
    // neither list.
    if (is_committee_file(name)) continue;
    std::string detail;
    FileSkip skip = kind_of(*it, detail);
    // What this check writes is no file received; what an earlier one wrote is named.
    if (writes_here && is_results_name(name)) continue;
    // An output folder below this one is left out too; same_file compares the entries themselves,
    // not their spellings.
    if (skip == FileSkip::Folder && same_folder(os::from_path(p), out_folder)) continue;
    // Hidden takes precedence over every other kind, so a pipe named ".p" is reported as Hidden.
    if (name.starts_with('.')) skip = FileSkip::Hidden;
    else if (is_results_name(name) && (skip == FileSkip::NotALog || skip == FileSkip::Folder))
      skip = FileSkip::EarlierResults;
    if (skip == FileSkip::NotALog)
      contents.files.push_back(os::from_path(p));
    else
      contents.skipped.push_back({os::from_path(p), {}, skip, CallFault::None, detail, 0});
  }
  // The directory's order is not fixed, so both lists are sorted by path.
  std::sort(contents.files.begin(), contents.files.end());
  std::sort(contents.skipped.begin(), contents.skipped.end(),
            [](const UnreadableLog& a, const UnreadableLog& b) { return a.file < b.file; });
  return contents;
}

std::vector<std::string> log_files_in(const std::string& folder) {
  return folder_contents(folder).files;
}

ReceivedLogs read_received_logs(const std::vector<std::string>& files,
                                const std::function<void(int, int)>& progress) {
  ReceivedLogs received;
  std::map<std::string, StationLog> by_call;
  const int total = static_cast<int>(files.size());
  int done = 0;
  for (const std::string& file : files) {
    ImportRead read = read_log_file(file);
    // A file the reader accepts but that holds no contact is refused as NoContact.
    if (read.ok() && read.log.contacts.empty()) read.error.fault = ImportFault::NoContact;
    if (!read.ok()) {
      received.unreadable.push_back({file, read.error, FileSkip::NotALog, CallFault::None, {}, 0});
    } else {
      std::string call = text::upper_ascii(text::trim(read.log.station.indicatif));
      const bool from_header = !call.empty();
      if (!from_header) call = call_of_file(file);
      if (const CallFault fault = call_fault(call); fault != CallFault::None) {
        // A header call is Windows-1252 text, while a file-name call is the system's spelling, so
        // each is converted its own way; the length kept is the raw call's size in bytes.
        const std::string shown =
            from_header ? published::utf8_of_1252(call) : published::utf8_of_name(call);
        received.unreadable.push_back(
            {file, {}, FileSkip::BadCall, fault, shown_call(shown), call.size()});
      } else {
        // On first sight try_emplace leaves an empty StationLog, which is filled below.
        auto [at, fresh] = by_call.try_emplace(call);
        if (!fresh) {
          // Each further file of a call adds one ReplacedLog pairing the file kept so far with the
          // new one, so three files of one call give two entries.
          const bool newer = later(file, at->second.file);
          received.replaced.push_back(
              {call, newer ? file : at->second.file, newer ? at->second.file : file});
        }
        // A fresh entry is always filled; an existing one is overwritten only by a later file.
        if (fresh || later(file, at->second.file)) at->second = station_log(file, call, read.log, received.texts);
      }
    }
    if (progress) progress(++done, total);
  }
  // std::map iterates by call, which gives the logs their call order.
  for (auto& [call, log] : by_call) received.logs.push_back(std::move(log));
  return received;
}
