#pragma once
#include <QString>

#include "model/program_layout.h"

// The program folder with what the desktop says about it: whether it can be written, and
// the user's data and documents folders (QStandardPaths). The layout is decided from
// these in the core. A program folder that holds the package's marker file counts as
// read-only even for a user who may write there (root), so that an installed program never
// writes its settings and work files under /usr.
inline constexpr const char* kPackageMarker = "INSTALLED_BY_PACKAGE";
ProgramFolders program_folders_of(const QString& program_folder);
