// The POSIX side of the operating system's seam (Linux and the other Unix systems).
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/operating_system.h"

namespace os {

std::filesystem::path to_path(const std::string& utf8) { return std::filesystem::path(utf8); }

// generic_string gives "/" separators, the form the header promises.
std::string from_path(const std::filesystem::path& path) { return path.generic_string(); }

std::vector<std::string> arguments(int argc, char** argv) {
  // The bytes are taken as they are, with no conversion, and argv[0] is included.
  return std::vector<std::string>(argv, argv + argc);
}

std::string executable_folder() {
  std::error_code error;
  // On Linux, /proc/self/exe is a link to the running executable. Where it cannot be read, the
  // error gives an empty folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : from_path(self.parent_path());
}

bool folder_writable(const std::string& folder) {
  // access checks write permission with the real user's rights. No file is created to test it.
  return ::access(folder.c_str(), W_OK) == 0;
}

namespace {

// An environment variable's absolute path; empty when unset or relative, as the XDG base
// directories are read.
std::string absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  // A value that does not begin with "/" counts as unset, so a relative XDG_DATA_HOME falls back
  // to HOME.
  return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

std::string user_data_folder() {
  std::string data = absolute_variable("XDG_DATA_HOME");
  // When neither variable holds an absolute path, the result is empty.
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
  // localtime_r fills this local struct rather than a shared static one.
  std::tm tm{};
  ::localtime_r(&moment, &tm);
  return tm;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  // stat follows a link, so a link to a regular file counts.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool name_taken(const std::string& path) {
  struct stat st {};
  // lstat does not follow the link, so a link that leads nowhere still counts as taken.
  return ::lstat(path.c_str(), &st) == 0;
}

long long modified_ns(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  // st_mtim holds seconds and nanoseconds. For example, 1 s and 5 ns give 1000000005.
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::vector<std::string> names_in_folder(const std::string& folder) {
  std::vector<std::string> names;
  struct CloseDir {
    // With this deleter, unique_ptr closes the folder on every return path.
    void operator()(DIR* d) const { ::closedir(d); }
  };
  std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.empty() ? "/" : folder.c_str()));
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir.get()))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.emplace_back(e->d_name);
  return names;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool same_file(const std::string& a, const std::string& b) {
  // Equal device and inode numbers mean one file, whichever names or links led to it.
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

namespace {

// Writes all bytes; 0 or the error number of the failed write.
int write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked. The loop goes on from where it stopped.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A write interrupted by a signal before any byte was written is retried rather than failed.
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Makes a rename in the folder of path durable. A file system that cannot sync a folder
// (EINVAL) keeps the rename all the same; only a real I/O error counts.
int sync_folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  // The folder is opened read-only with O_DIRECTORY so that fsync can be applied to it.
  int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is not reported as a failure.
  if (fd < 0) return 0;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Only EIO is passed on. Any other fsync error, EINVAL included, yields 0.
  return err == EIO ? EIO : 0;
}

}  // namespace

int replace_file(const std::string& path, const std::string& temp_prefix,
                 std::initializer_list<std::string_view> pieces, bool& created) {
  // mkstemp replaces the six X with letters or digits and creates the file exclusively. The name
  // therefore has the form leftover_files looks for.
  std::string temp = temp_prefix + "XXXXXX";
  int fd = ::mkstemp(temp.data());
  created = fd >= 0;
  if (fd < 0) return errno;
  ::fchmod(fd, 0644);
  int err = 0;
  for (std::string_view bytes : pieces)
    if (!err) err = write_all(fd, bytes);
  // The data reaches the disk before the rename, so the name never leads to a half-written file
  // after a crash.
  if (!err && ::fsync(fd) != 0) err = errno;
  // close is always called. Its error counts only when nothing failed before it.
  if (::close(fd) != 0 && !err) err = errno;
  // rename puts the new file in place of path in one step. The old file stays until then.
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  // On any failure the temporary file is unlinked, so none is left behind.
  if (err) {
    ::unlink(temp.c_str());
    return err;
  }
  // A folder sync error other than EIO still returns 0.
  return sync_folder(path);
}

bool holds_durably(const std::string& path, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  // The expected size is the sum of the pieces. It is checked against fstat before any byte is
  // read.
  for (std::string_view bytes : pieces) size += bytes.size();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::size_t>(st.st_size) == size;
  // Reads go in blocks of at most 64 KiB, and each block is compared with the matching part of the
  // current piece.
  char block[64 * 1024];
  for (auto piece = pieces.begin(); same && piece != pieces.end(); ++piece) {
    for (std::string_view rest = *piece; same && !rest.empty();) {
      const ssize_t n = ::read(fd, block, std::min(rest.size(), sizeof block));
      // An interrupted read is retried.
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 before the piece is used up means the file is shorter than expected, so same
      // becomes false.
      same = n > 0 && std::memcmp(block, rest.data(), static_cast<std::size_t>(n)) == 0;
      if (same) rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  same = same && ::read(fd, block, 1) == 0;  // and nothing after them
  // Bytes that another program left unsynced are made as durable as a write makes them.
  same = same && ::fsync(fd) == 0;
  ::close(fd);
  // The folder is synced as well, so the entry naming the file is as durable as replace_file
  // leaves it.
  return same && sync_folder(path) == 0;
}

}  // namespace os

#endif  // !_WIN32
