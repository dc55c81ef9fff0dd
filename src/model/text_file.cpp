#include "model/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "model/io_error.h"
#include "model/text_util.h"
#include "model/leftover_files.h"

namespace text_file {
namespace {

KeyedText error_text(Txt what, const std::string& path, int err) {
  return {what, {std::to_string(err), text::shown_name(path), std::strerror(err)}};
}

}  // namespace

FileTooLarge::FileTooLarge(const std::string& path, std::size_t max_bytes)
    : IoError(KeyedText{Txt::MsgIoTooLarge, {text::shown_name(path), std::to_string(max_bytes)}}) {}

std::string read_all(const std::string& path, std::size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int err = errno ? errno : ENOENT;
    throw IoError(error_text(Txt::MsgIoCannotOpen, path, err), err);
  }
  // Read in blocks rather than by the size the file claims: a device or a growing file
  // has none, and the limit must hold all the same.
  std::string bytes;
  char block[64 * 1024];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > max_bytes) throw FileTooLarge(path, max_bytes);
  }
  if (in.bad()) throw IoError(error_text(Txt::MsgIoCannotRead, path, EIO), EIO);
  return bytes;
}

std::vector<std::string> read_lines(const std::string& path, std::size_t max_bytes) {
  std::string all = read_all(path, max_bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    std::size_t stop = end == std::string::npos ? all.size() : end;
    std::size_t len = stop - start;
    if (len > 0 && all[start + len - 1] == '\r') --len;
    lines.emplace_back(all, start, len);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool name_taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

namespace {

// Writes all bytes; 0 or the error number of the failed write.
int write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Makes the rename itself durable. A file system that cannot sync a folder (EINVAL)
// keeps the rename all the same; only a real I/O error counts.
int sync_folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err == EIO ? EIO : 0;
}

// Whether the regular file at path holds exactly these bytes, synced to the disk with its
// folder; false at the first difference or failure.
bool holds_durably(const std::string& path, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view bytes : pieces) size += bytes.size();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == size;
  char block[64 * 1024];
  for (auto piece = pieces.begin(); same && piece != pieces.end(); ++piece) {
    for (std::string_view rest = *piece; same && !rest.empty();) {
      const ssize_t n = ::read(fd, block, std::min(rest.size(), sizeof block));
      if (n < 0 && errno == EINTR) continue;
      same = n > 0 && std::memcmp(block, rest.data(), static_cast<std::size_t>(n)) == 0;
      if (same) rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  same = same && ::read(fd, block, 1) == 0;  // and nothing after them
  // Bytes that another program left unsynced are made as durable as a write makes them.
  same = same && ::fsync(fd) == 0;
  ::close(fd);
  return same && sync_folder(path) == 0;
}

}  // namespace

bool write_unless_held(const std::string& path, std::initializer_list<std::string_view> pieces) {
  if (holds_durably(path, pieces)) {
    leftover_files::remove(path, leftover_files::kSaveMarker);
    return false;
  }
  write_or_throw(path, pieces);
  return true;
}

void write_or_throw(const std::string& path, std::string_view bytes) {
  write_or_throw(path, {bytes});
}

void write_or_throw(const std::string& path, std::initializer_list<std::string_view> pieces) {
  leftover_files::remove(path, leftover_files::kSaveMarker);
  std::string temp = leftover_files::temp_pattern(path, leftover_files::kSaveMarker);
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    const int err = errno;
    throw IoError(error_text(Txt::MsgIoCannotCreate, path, err), err);
  }
  ::fchmod(fd, 0644);
  int err = 0;
  for (std::string_view bytes : pieces)
    if (!err) err = write_all(fd, bytes);
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    throw IoError(error_text(Txt::MsgIoCannotWrite, path, err), err);
  }
  if (int sync_err = sync_folder(path))
    throw IoError(error_text(Txt::MsgIoCannotWrite, path, sync_err), sync_err);
}

}  // namespace text_file
