/*
 * Reads whole files within a byte limit and writes whole files through os::replace_file, turning
 * each failure into an IoError whose values are the error number, the file name as shown_name
 * spells it and the system's error text. read_lines splits what read_all returns. write_or_throw
 * first clears the path's leftover temporary files, then names its own temporary file with the
 * same save marker. write_unless_held skips the write when the file already holds the bytes.
 */
#include "model/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "model/io_error.h"
#include "model/text_util.h"
#include "model/leftover_files.h"
#include "model/operating_system.h"

namespace text_file {
namespace {

KeyedText error_text(Txt what, const std::string& path, int err) {
  return {what, {std::to_string(err), text::shown_name(path), std::strerror(err)}};
}

}  // namespace

FileTooLarge::FileTooLarge(const std::string& path, std::size_t max_bytes)
    : IoError(KeyedText{Txt::MsgIoTooLarge, {text::shown_name(path), std::to_string(max_bytes)}}) {}

std::string read_all(const std::string& path, std::size_t max_bytes) {
  std::ifstream in(os::to_path(path), std::ios::binary);
  if (!in) {
    // A failed open may leave errno at zero; ENOENT is used then, so the message never shows error
    // 0.
    const int err = errno ? errno : ENOENT;
    throw IoError(error_text(Txt::MsgIoCannotOpen, path, err), err);
  }
  // Read in blocks rather than by the size the file claims: a device or a growing file
  // has none, and the limit must hold all the same.
  std::string bytes;
  char block[64 * 1024];
  // The last short read fails, yet gcount still holds its bytes, so the loop also runs while
  // gcount is positive: a 70,000-byte file gives blocks of 65,536 and then 4,464.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
    // The limit is checked after each block, so at most one block past max_bytes is ever held.
    if (bytes.size() > max_bytes) throw FileTooLarge(path, max_bytes);
  }
  // End of file also sets failbit, so only badbit marks a read error; EIO is given because no
  // errno is known.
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
    // One CR before the LF is dropped, so "a\r\nb" gives "a" and "b"; a final LF adds no empty
    // last line, and an empty file gives no lines.
    if (len > 0 && all[start + len - 1] == '\r') --len;
    lines.emplace_back(all, start, len);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool exists(const std::string& path) { return os::is_regular_file(path); }

bool name_taken(const std::string& path) { return os::name_taken(path); }

bool write_unless_held(const std::string& path, std::initializer_list<std::string_view> pieces) {
  // When the bytes are already there, the leftovers are cleared just as write_or_throw would clear
  // them.
  if (os::holds_durably(path, pieces)) {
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
  bool created = false;
  const int err = os::replace_file(
      path, leftover_files::temp_prefix(path, leftover_files::kSaveMarker), pieces, created);
  // When replace_file reports created, the failure is told as a write error, otherwise as a create
  // error.
  if (err)
    throw IoError(error_text(created ? Txt::MsgIoCannotWrite : Txt::MsgIoCannotCreate, path, err),
                  err);
}

}  // namespace text_file
