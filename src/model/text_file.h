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

// Writes the bytes to a temporary file in the same folder, syncs it, renames it over path
// and syncs the folder, so that the new file survives a power cut. Throws IoError when
// any step fails (the temporary file cannot be created, a write, sync or rename fails);
// the old file then stays intact and no temporary file is left. Temporary files of path
// left by a killed process are removed first.
void write_or_throw(const std::string& path, std::string_view bytes);

}  // namespace text_file
