#pragma once
#include <ctime>
#include <filesystem>
#include <string>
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

}  // namespace os
