/*
 * Gives the command-line commands what they share: say writes each message to standard error after
 * the program's name; references_loaded reads the reference lists and reports a failure through
 * say; folders_beside_executable builds the program and user folders from the executable's folder.
 */
#include "commands/command_environment.h"

#include <cstdio>

#include "model/operating_system.h"
#include "model/text_file.h"
#include "shell/quiet_session.h"

void say(const CommandEnvironment& env, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", env.program_name.c_str(), text.c_str());
}

bool references_loaded(const CommandEnvironment& env, Session& s) {
  std::string error;
  if (load_references_quietly(s, env.folders, error)) return true;
  say(env, error);
  return false;
}

ProgramFolders folders_beside_executable(const std::string& executable_folder) {
  ProgramFolders folders(executable_folder);
  // The marker file alone makes the program folder read-only, even when files could be created
  // there.
  folders.program_writable = os::folder_writable(executable_folder) &&
                             !text_file::name_taken(executable_folder + "/" + kPackageMarker);
  const std::string data = os::user_data_folder();
  // With no system data folder, folders.user.data is left as ProgramFolders made it.
  if (!data.empty()) folders.user.data = data + "/" + kUserDataFolder;
  folders.user.documents = os::user_documents_folder();
  return folders;
}
