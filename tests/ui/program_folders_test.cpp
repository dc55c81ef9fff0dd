#include "ui/program_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"
#include "ui/qt_text.h"

namespace {

// A writable folder is the portable layout, unless the package marked it as its own: then
// even a user allowed to write there (root) gets the installed layout.
TEST(ProgramFoldersTest, ThePackageMarkerMakesAWritableFolderTheInstalledOne) {
  TempDir dir;
  const QString folder = pathToQt(dir.path());
  EXPECT_TRUE(program_folders_of(folder).program_writable);
  std::ofstream(dir.file(kPackageMarker)) << "package\n";
  EXPECT_FALSE(program_folders_of(folder).program_writable);
}

}  // namespace
