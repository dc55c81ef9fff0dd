#pragma once
#include <string>

// What a test may ask of the file system where the two systems differ: POSIX folders hold
// named pipes and links to devices, and deny writes by their permissions; Windows folders
// hold neither, and a folder's read-only mark denies nothing.

// Whether a folder left without its write permission refuses this user's new files: on a
// POSIX system to anyone but root, on Windows never.
bool read_only_folders_refuse_writes();
// Whether a folder holds named pipes and links (to devices too): not on Windows.
bool folders_hold_pipes_and_links();
// Whether a file may take any name without "/" and NUL bytes, control characters and
// devices' names ("nul.log") too: not on Windows.
bool any_file_name_is_allowed();
// Makes a named pipe at path; false when it could not.
bool make_named_pipe(const std::string& path);
// The most memory the process has held so far, in KiB.
long peak_memory_kib();
// What tells a file from any other on its disk (device and inode, or volume and file
// index): a file replaced by a new one gets another. Empty when it cannot be seen.
std::string file_identity(const std::string& path);
