// The POSIX side of the operating system's seam (Linux and the other Unix systems).
#ifndef _WIN32

#include <unistd.h>

#include <cstdlib>

#include "model/operating_system.h"

namespace os {

std::filesystem::path to_path(const std::string& utf8) { return std::filesystem::path(utf8); }

std::string from_path(const std::filesystem::path& path) { return path.generic_string(); }

std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::string executable_folder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : from_path(self.parent_path());
}

bool folder_writable(const std::string& folder) {
  return ::access(folder.c_str(), W_OK) == 0;
}

namespace {

// An environment variable's absolute path; empty when unset or relative, as the XDG base
// directories are read.
std::string absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

std::string user_data_folder() {
  std::string data = absolute_variable("XDG_DATA_HOME");
  if (data.empty() && !absolute_variable("HOME").empty())
    data = absolute_variable("HOME") + "/.local/share";
  return data;
}

std::string user_documents_folder() {
  const std::string home = absolute_variable("HOME");
  return home.empty() ? std::string() : home + "/Documents";
}

bool standard_error_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

std::tm local_time(std::time_t moment) {
  std::tm tm{};
  ::localtime_r(&moment, &tm);
  return tm;
}

}  // namespace os

#endif  // !_WIN32
