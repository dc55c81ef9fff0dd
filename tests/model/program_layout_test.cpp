/*
 * Checks where the program keeps its settings and work files. choose_layout fills FileLocations
 * from ProgramFolders: a writable program folder, or one with no user data folder, gives the
 * portable layout, and otherwise the installed one uses the user's folders. prepare_user_folders
 * then creates those folders and copies the shipped files once. user_or_shipped_file and
 * layout_description read the layout that choose_layout set, so each test calls choose_layout
 * again after changing program_writable.
 */
#include "model/program_layout.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Program and language folders never change. Portable: settings go to "/opt/kova/" and work files
// to "Files" below it. Installed: settings go to the data folder plus "/", and work files to
// Documents/KOVA160. With no Documents folder, work files go under the data folder, and a trailing
// "/" is not doubled. With no data folder, the layout falls back to portable even though the
// program folder is read-only.
TEST(ProgramLayout, TheProgramFolderDecidesWhereSettingsAndWorkFilesGo) {
  const struct Case {
    const char* name;
    bool writable;
    UserFolders user;
    bool installed;
    const char* settings;
    const char* work_files;
  } cases[] = {
      {"writable program folder", true, {"/home/op/.local/share/kova160", "/home/op/Documents"},
       false, "/opt/kova/", "/opt/kova/Files"},
      {"read-only program folder", false, {"/home/op/.local/share/kova160", "/home/op/Documents"},
       true, "/home/op/.local/share/kova160/", "/home/op/Documents/KOVA160"},
      {"no documents folder", false, {"/home/op/.local/share/kova160/", ""}, true,
       "/home/op/.local/share/kova160/", "/home/op/.local/share/kova160/KOVA160"},
      {"no data folder either", false, {"", ""}, false, "/opt/kova/", "/opt/kova/Files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolders folders("/opt/kova");
    folders.program_writable = c.writable;
    folders.user = c.user;
    FileLocations files;
    choose_layout(files, folders);
    EXPECT_EQ(files.installe, c.installed);
    EXPECT_EQ(files.Dossier_programme, "/opt/kova/");
    EXPECT_EQ(files.Dossier_langues, "/opt/kova/Langues");
    EXPECT_EQ(files.Dossier_utilisateur, c.settings);
    EXPECT_EQ(files.Dossier_files, c.work_files);
  }
}

// The program folder is read-only and ships the clubs file spelled ".TXT", while the copy list
// spells it ".txt". SetUp already calls choose_layout, so each test starts from the installed
// layout.
class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.file("program"));
    write_file(dir.file("program/KOVA_CLUBS.TXT"), "shipped clubs");
    write_file(dir.file("program/KOVA_160.ini"), "[Langage]\r\nLg=2\r\n");
    folders.program = dir.file("program");
    folders.program_writable = false;
    folders.user = {dir.file("home/data"), dir.file("home/Documents")};
    choose_layout(files, folders);
  }
  TempDir dir;
  ProgramFolders folders;
  FileLocations files;
  const std::vector<std::string> copied{"KOVA_160.ini", "KOVA_CLUBS.txt", "KOVA_OFF_STN.txt"};
};

TEST_F(UserFoldersTest, FirstStartMakesTheFoldersAndCopiesTheShippedFilesOnce) {
  // An empty string means success. The listed file with no shipped copy is skipped without error.
  EXPECT_EQ(prepare_user_folders(files, copied), "");
  EXPECT_TRUE(fs::is_directory(dir.file("home/Documents/KOVA160")));
  EXPECT_EQ(read_file(dir.file("home/data/KOVA_160.ini")), "[Langage]\r\nLg=2\r\n");
  EXPECT_EQ(read_file(dir.file("home/data/KOVA_CLUBS.txt")), "shipped clubs");
  EXPECT_FALSE(fs::exists(dir.file("home/data/KOVA_OFF_STN.txt")));  // none shipped

  // The user's files are theirs from then on: a later start copies nothing over them.
  write_file(dir.file("home/data/KOVA_160.ini"), "[Langage]\r\nLg=3\r\n");
  EXPECT_EQ(prepare_user_folders(files, copied), "");
  EXPECT_EQ(read_file(dir.file("home/data/KOVA_160.ini")), "[Langage]\r\nLg=3\r\n");
}

// A plain file at "home" blocks both folders. Both failures are reported, work folder first and
// then settings folder, one line each ending in "\n", with the system's reason in parentheses.
TEST_F(UserFoldersTest, AFolderThatCannotBeMadeIsReportedWithItsCause) {
  write_file(dir.file("home"), "a file where the folder should be");
  EXPECT_EQ(prepare_user_folders(files, copied),
            "Erreur d'entr\xE9" "e-sortie 20 : impossible de cr\xE9" "er le dossier " +
                dir.file("home/Documents/KOVA160") +
                " (Not a directory)\n"
                "Erreur d'entr\xE9" "e-sortie 20 : impossible de cr\xE9" "er le dossier " +
                dir.file("home/data/") +
                " (Not a directory)\n");
}

// The portable layout creates nothing outside the program folder.
TEST_F(UserFoldersTest, ThePortableLayoutTouchesNoUserFolder) {
  folders.program_writable = true;
  choose_layout(files, folders);
  EXPECT_EQ(prepare_user_folders(files, copied), "");
  EXPECT_FALSE(fs::exists(dir.file("home")));
}

// Each pass removes the user's copy first, so one case leaves nothing for the next. The cases show
// that a user copy spelled ".txt" is found for a ".TXT" request, that the portable layout looks
// only in the program folder, and that a file found nowhere gives "".
TEST_F(UserFoldersTest, TheUsersCopyOfAFileWinsOverTheShippedOne) {
  fs::create_directories(dir.file("home/data"));
  const struct Case {
    const char* name;
    bool writable;
    const char* user_file;  // written in the user's folder first, when not null
    const char* wanted;
    const char* found;
  } cases[] = {
      {"installed, downloaded list", false, "KOVA_CLUBS.txt", "KOVA_CLUBS.TXT",
       "home/data/KOVA_CLUBS.txt"},
      {"installed, no copy yet", false, nullptr, "KOVA_CLUBS.TXT", "program/KOVA_CLUBS.TXT"},
      {"portable ignores the user's folder", true, "KOVA_CLUBS.txt", "KOVA_CLUBS.TXT",
       "program/KOVA_CLUBS.TXT"},
      {"neither", false, nullptr, "CTY.DAT", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir.file("home/data/KOVA_CLUBS.txt"));
    if (c.user_file) write_file(dir.file(std::string("home/data/") + c.user_file), "downloaded");
    folders.program_writable = c.writable;
    choose_layout(files, folders);
    EXPECT_EQ(user_or_shipped_file(files, c.wanted), c.found ? dir.file(c.found) : "");
  }
}

TEST_F(UserFoldersTest, TheDescriptionNamesTheLayoutAndItsFolders) {
  // Default-built LanguageTexts give the French wording. The installed layout names both folders,
  // while the portable layout names the program folder once.
  EXPECT_EQ(layout_description(files, LanguageTexts{}), "Installation syst\xE8me : r\xE9glages dans " +
                                           dir.file("home/data/") + ", fichiers dans " +
                                           dir.file("home/Documents/KOVA160"));
  folders.program_writable = true;
  choose_layout(files, folders);
  EXPECT_EQ(layout_description(files, LanguageTexts{}),
            "Installation portable : r\xE9glages et fichiers dans " + dir.file("program/"));
}

}  // namespace
