#pragma once
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Everything the core asks of the operating system goes through here, with one side for
// POSIX systems (operating_system_posix.cpp) and one for Windows
// (operating_system_windows.cpp); no other source of the core includes a system header.
// Paths are UTF-8 strings with "/" between folders on both systems.
namespace os {

// A UTF-8 path as the file system names it (wide on Windows), and back, with "/" between
// folders. On POSIX systems the bytes are the name as they are.
std::filesystem::path to_path(const std::string& utf8);
std::string from_path(const std::filesystem::path& path);

// The program's arguments in UTF-8 (on Windows, from the wide command line: the narrow
// argv holds the ANSI code page's version of the names).
std::vector<std::string> arguments(int argc, char** argv);
// The folder of the running executable; empty when it cannot be told.
std::string executable_folder();
// Whether a file can be created in the folder now.
bool folder_writable(const std::string& folder);
// The user's folder where programs keep their settings and data (XDG_DATA_HOME or
// ~/.local/share; %APPDATA% on Windows), and the user's documents; empty when unknown.
std::string user_data_folder();
std::string user_documents_folder();
// Whether standard error goes to a terminal (a console on Windows), not a file or a pipe.
bool standard_error_is_terminal();
// The local time of a moment, in the computer's time zone.
std::tm local_time(std::time_t moment);

// Files. Errors are errno numbers on both systems (std::strerror names them).

// A regular file is at path (a link followed).
bool is_regular_file(const std::string& path);
// Anything at all is at path, a link that leads nowhere too.
bool name_taken(const std::string& path);
// The time the file was last written, in nanoseconds; -1 when it cannot be seen.
long long modified_ns(const std::string& path);
// The names of the entries of a folder ("." and ".." left out); empty when it cannot be read.
std::vector<std::string> names_in_folder(const std::string& folder);
// Removes a file; false when it stays.
bool remove_file(const std::string& path);
// Whether two paths lead to the same file or folder (links followed); false when either
// cannot be seen.
bool same_file(const std::string& a, const std::string& b);

// The safe replacement of a file: the pieces written to a new file named temp_prefix and six
// random letters or digits, in the same folder, synced to the disk, then put in the place
// of path in one step that a crash cannot tear (rename, or MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), the folder synced; the old file is
// never removed first. 0 when done; else the error number, `created` false when the
// temporary file could not even be made, and no temporary file is left.
int replace_file(const std::string& path, const std::string& temp_prefix,
                 std::initializer_list<std::string_view> pieces, bool& created);
// Whether the regular file at path holds exactly these bytes, synced to the disk with its
// folder as replace_file leaves it; false at the first difference or failure.
bool holds_durably(const std::string& path, std::initializer_list<std::string_view> pieces);

}  // namespace os
