#include "checking/received_logs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "import/log_reader.h"
#include "model/text_util.h"

namespace fs = std::filesystem;

namespace {

bool is_committee_file(const fs::path& p) {
  const std::string name = text::upper_ascii(p.filename().string());
  return name == text::upper_ascii(kRulesFileName) || name == text::upper_ascii(kMembersFileName);
}

// The call of a log without one in its header: its file's name without the extension.
std::string call_of_file(const std::string& path) {
  return text::upper_ascii(fs::path(path).stem().string());
}

fs::file_time_type modified(const std::string& path) {
  std::error_code ec;
  const auto t = fs::last_write_time(path, ec);
  return ec ? fs::file_time_type::min() : t;
}

// Whether a is sent after b: modified later, or on a tie named later.
bool later(const std::string& a, const std::string& b) {
  const auto ta = modified(a), tb = modified(b);
  return ta != tb ? ta > tb : a > b;
}

}  // namespace

std::vector<std::string> log_files_in(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.filename().string().starts_with('.') || is_committee_file(p)) continue;
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(p.string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

ReceivedLogs read_received_logs(const std::vector<std::string>& files,
                                const std::function<void(int, int)>& progress) {
  ReceivedLogs received;
  std::map<std::string, StationLog> by_call;
  const int total = static_cast<int>(files.size());
  int done = 0;
  for (const std::string& file : files) {
    ImportRead read = read_log_file(file);
    if (read.ok() && read.log.contacts.empty()) read.error.fault = ImportFault::NoContact;
    if (!read.ok()) {
      received.unreadable.push_back({file, read.error});
    } else {
      std::string call = text::upper_ascii(text::trim(read.log.station.indicatif));
      if (call.empty()) call = call_of_file(file);
      auto [at, fresh] = by_call.try_emplace(call);
      if (!fresh) {
        const bool newer = later(file, at->second.file);
        received.replaced.push_back(
            {call, newer ? file : at->second.file, newer ? at->second.file : file});
      }
      if (fresh || later(file, at->second.file)) at->second = {file, call, std::move(read.log)};
    }
    if (progress) progress(++done, total);
  }
  for (auto& [call, log] : by_call) received.logs.push_back(std::move(log));
  return received;
}
