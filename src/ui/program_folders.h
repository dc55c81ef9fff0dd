#pragma once
#include <QString>

#include "model/program_layout.h"

// The program folder with what the desktop says about it: whether it can be written, the
// user's data folder (the core's, as kova160-cli has it) and documents folder
// (QStandardPaths). The layout is decided from these in the core; a program folder that
// holds the package's marker file (kPackageMarker) counts as read-only.
ProgramFolders program_folders_of(const QString& program_folder);
