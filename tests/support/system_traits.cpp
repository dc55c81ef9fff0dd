/*
 * Answers, for the platform the tests run on, what its file system allows, and reads peak memory
 * and file identity through that platform's own calls. On Windows the trait questions answer false
 * and make_named_pipe makes nothing.
 */
#include "support/system_traits.h"

#include "model/operating_system.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

bool read_only_folders_refuse_writes() { return false; }
bool folders_hold_pipes_and_links() { return false; }
bool any_file_name_is_allowed() { return false; }
bool make_named_pipe(const std::string&) { return false; }

long peak_memory_kib() {
  PROCESS_MEMORY_COUNTERS use{};
  GetProcessMemoryInfo(GetCurrentProcess(), &use, sizeof use);
  // The peak working set is given in bytes, hence the division.
  return static_cast<long>(use.PeakWorkingSetSize / 1024);
}

std::string file_identity(const std::string& path) {
  // Asking for no access rights and using backup semantics let folders be opened too. Sharing
  // every mode lets a file that others hold open be read.
  const HANDLE file = CreateFileW(os::to_path(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool seen = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!seen) return {};
  return std::to_string(info.dwVolumeSerialNumber) + ":" +
         std::to_string((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Permissions do not stop root, so only other users are refused.
bool read_only_folders_refuse_writes() { return ::geteuid() != 0; }
bool folders_hold_pipes_and_links() { return true; }
bool any_file_name_is_allowed() { return true; }
bool make_named_pipe(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

long peak_memory_kib() {
  rusage use{};
  ::getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

std::string file_identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  // stat follows links, so a link gives its target's identity.
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

#endif
