#pragma once
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and safe whole-file writing.
namespace text_file {

// Lines of the file, accepting CR LF and bare LF; throws IoError when it cannot be read.
std::vector<std::string> read_lines(const std::string& path);
// Bytes of the file; throws IoError when it cannot be read.
std::string read_all(const std::string& path);
bool exists(const std::string& path);

enum class WriteResult { Written, NotCreated };

// Writes the bytes to a temporary file in the same folder, syncs it and renames it over
// path. NotCreated when the temporary file cannot be created (folder missing, drive not
// ready); throws IoError when a write, sync or rename fails. The old file stays intact
// in both cases.
WriteResult write_safely(const std::string& path, std::string_view bytes);
// write_safely, with NotCreated reported as an IoError.
void write_or_throw(const std::string& path, std::string_view bytes);

}  // namespace text_file
