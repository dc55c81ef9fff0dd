#pragma once
#include <string>
#include <vector>

#include "model/file_locations.h"

struct LanguageTexts;

// Two layouts of one program. Portable: the program folder is writable (a build folder, a
// USB stick) and everything lives in it. Installed: the program folder is read-only (a
// package under /usr); the shipped files are read from it, while the settings, downloaded
// lists and work files go to the user's folders.

// The user's folders as the desktop names them (empty when it has none).
struct UserFolders {
  std::string data;       // settings and updated lists, e.g. ~/.local/share/kova160
  std::string documents;  // the user's documents folder, e.g. ~/Documents
};

// Where the program was started from, and what the desktop offers beside it.
struct ProgramFolders {
  ProgramFolders() = default;
  // A folder alone is the portable layout: tests and the build tree start this way.
  ProgramFolders(std::string folder) : program(std::move(folder)) {}  // NOLINT: implicit
  std::string program;
  bool program_writable = true;
  UserFolders user;
};

// The folder of work files under the user's documents in the installed layout.
inline constexpr const char* kUserWorkFolder = "KOVA160";
// The program's own folder under the user's data folder, beside those of other programs.
inline constexpr const char* kUserDataFolder = "kova160";
// A program folder that holds this file counts as read-only even for a user who may write
// there (root), so that an installed program never writes its settings and work files
// under /usr.
inline constexpr const char* kPackageMarker = "INSTALLED_BY_PACKAGE";

// Fills the folders of files for the layout the program folder calls for. A read-only
// program folder without user's data folder falls back to the portable layout, whose
// failures then name their cause.
void choose_layout(FileLocations& files, const ProgramFolders& folders);

// Creates the user's folders of the installed layout and copies there, once, each of the
// shipped files named (settings, reference lists) the user has no copy of yet. Returns the
// problems met, one line each (empty when all went well); nothing is done in the portable
// layout.
std::string prepare_user_folders(const FileLocations& files,
                                 const std::vector<std::string>& copied_once);

// The file the program reads among its own: the user's copy when there is one (a
// downloaded list wins over the shipped one), else the shipped file. Names match
// without regard to case; empty when neither exists.
std::string user_or_shipped_file(const FileLocations& files, const std::string& name);

// The file of that name in the folder, letter case ignored: the lists come from a
// platform where names match without regard to case, and the update stores the club
// list as "KOVA_CLUBS.txt". When several names differ only in case, the newest wins,
// as a fresh download would have replaced the older copy there. Empty when none.
std::string find_ignoring_case(const std::string& folder, const std::string& name);

// One line for the about box: which layout is in use and where the files go.
std::string layout_description(const FileLocations& files, const LanguageTexts& texts);
