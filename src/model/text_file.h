#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/io_error.h"

// Whole-file reading and safe whole-file writing.
namespace text_file {

// A file refused for its size, so that a caller can go on without it.
class FileTooLarge : public IoError {
 public:
  FileTooLarge(const std::string& path, std::size_t max_bytes);
};

// No file the program reads comes near this size (a 10,000-contact log is about 1 MB); a
// larger one is damaged or hostile, and reading it could exhaust memory.
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

// Lines of the file, accepting CR LF and bare LF; throws IoError when it cannot be read,
// FileTooLarge when it holds more than max_bytes.
std::vector<std::string> read_lines(const std::string& path, std::size_t max_bytes = kMaxReadBytes);
// Bytes of the file; throws IoError when it cannot be read, FileTooLarge when it holds
// more than max_bytes (only a little more than max_bytes is ever read).
std::string read_all(const std::string& path, std::size_t max_bytes = kMaxReadBytes);
// A regular file (a symbolic link followed) is at path.
bool exists(const std::string& path);
// Anything at all is at path: a file, a folder, a FIFO, or a symbolic link, even one that
// leads nowhere. What a new file must not replace.
bool name_taken(const std::string& path);

// Writes the bytes to a temporary file in the same folder, syncs it, renames it over path
// and syncs the folder, so that the new file survives a power cut. Throws IoError when
// any step fails (the temporary file cannot be created, a write, sync or rename fails);
// the old file then stays intact and no temporary file is left. Temporary files of path
// left by a killed process are removed first.
void write_or_throw(const std::string& path, std::string_view bytes);
// The same for a file made of pieces, written one after another.
void write_or_throw(const std::string& path, std::initializer_list<std::string_view> pieces);
// The same, unless the regular file at path already holds exactly these bytes: then it is
// synced with its folder, as the write would leave it, and the leftovers of path are
// removed. Whenever that cannot be told or done, it writes. True when it wrote.
bool write_unless_held(const std::string& path, std::initializer_list<std::string_view> pieces);

}  // namespace text_file
