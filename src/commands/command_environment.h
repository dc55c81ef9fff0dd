#pragma once
#include <string>

#include "model/program_layout.h"

// What a command of the command line runs with: the program's name, which starts each of
// its lines on standard error, and the program folder with the user's folders, whose
// layout says where the settings and reference lists are.
struct CommandEnvironment {
  std::string program_name;
  ProgramFolders folders;
};

struct Session;

// "name: text" on standard error, text in UTF-8.
void say(const CommandEnvironment& env, const std::string& text);

// The reference lists read into s from the environment's folders; false, said on standard
// error, when one cannot be read.
bool references_loaded(const CommandEnvironment& env, Session& s);

// The folders of a program started from the executable's folder without Qt: the folder
// is read-only when files cannot be created there or the package's marker is in it; the
// user's folders are those the system names (os::user_data_folder, with the program's own
// folder under it).
ProgramFolders folders_beside_executable(const std::string& executable_folder);
