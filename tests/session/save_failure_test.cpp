// Every way a save can fail leaves the old file as it was, says so once, and keeps the
// log marked as unsaved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "config/settings.h"
#include "export/export_commands.h"
#include "export/export_sample.h"
#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "session/work_file.h"
#include "shell/start_window_logic.h"
#include "support/file_faults.h"
#include "support/session_test.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from the sample log, with the program folder set to the temp folder.
struct SaveFailureTest : SessionTest {
  void SetUp() override {
    export_sample::fill_sample_log(s);
    set_program_folder(s.files, dir.path());
  }
  // One more contact typed since the last save.
  void typeAContact() {
    // Writes a call into the entry row and marks the log unsaved, so the failing save has new
    // content and must leave Modifie set.
    s.Grille.setCell(QsoTable::Call, s.Grille.lastRow(), "G4ABC");
    s.log.Modifie = true;
  }
};

// Each case mounts a small tmpfs of the given size and inode count. A first save there must
// succeed so there is an old file to compare with. The fault is made afterwards; when the folder
// is removed, no old file is left to check.
TEST_F(SaveFailureTest, FolderFaultsReportTheErrorAndKeepTheOldFile) {
  const struct Case {
    const char* name;
    const char* size;
    int inodes;
    std::function<bool(SmallTmpfs&)> fault;  // false when the fault cannot be made
    bool old_file_left;
  } cases[] = {
      {"read-only folder", "1m", 64, [](SmallTmpfs& t) { return t.makeReadOnly(); }, true},
      {"folder removed", "1m", 64,
       [](SmallTmpfs& t) { return fs::remove_all(t.file("log")) > 0; }, false},
      {"no space left", "64k", 1024,
       [](SmallTmpfs& t) {
         t.fillWithFiles(4096);
         return true;
       },
       true},
      {"no inode left", "1m", 16,
       [](SmallTmpfs& t) {
         t.fillWithFiles(0);
         return true;
       },
       true},
  };
  for (const Case& c : cases) {
    SmallTmpfs t(c.size, c.inodes);
    // GTEST_SKIP returns from the test body, so an unmountable tmpfs also skips the cases after
    // it.
    if (!t.mounted()) GTEST_SKIP() << t.why();
    fs::create_directory(t.file("log"));
    Nomme_fichier(s.files, t.file("log/contest.160"));
    ASSERT_TRUE(Sauve_fichier(s, view, s.files.Chemin_fichier)) << c.name;
    const std::string old = read_file(s.files.Chemin_fichier);
    typeAContact();
    ASSERT_TRUE(c.fault(t)) << c.name;

    ScriptedView v;
    // A fresh view counts only this save's messages: exactly one, naming the I/O error and the
    // file. A busy_depth back at 0 means every busy mark was undone, even on failure.
    EXPECT_FALSE(Sauve_fichier(s, v, s.files.Chemin_fichier)) << c.name;
    ASSERT_EQ(v.errors.size(), 1u) << c.name;
    EXPECT_NE(v.errors[0].find("Erreur d'entr\xE9" "e-sortie"), std::string::npos) << c.name;
    EXPECT_NE(v.errors[0].find("contest.160"), std::string::npos) << c.name;
    EXPECT_TRUE(s.log.Modifie) << c.name;
    EXPECT_EQ(v.busy_depth, 0) << c.name;
    if (c.old_file_left) {
      EXPECT_EQ(read_file(s.files.Chemin_fichier), old) << c.name;
    }
    // No temporary file may remain in the log folder after the failed save.
    EXPECT_EQ(temporaries_in(t.file("log")), "") << c.name;
  }
}

// A write that stops part-way (here the file-size limit) must not reach the old file: a
// writer that wrote in place or renamed a half-written file would be caught.
TEST_F(SaveFailureTest, AWriteStoppedPartWayKeepsEveryOldFileByteForByte) {
  Nomme_fichier(s.files, dir.file("contest.160"));
  fs::create_directory(dir.file("usb"));
  // The backup copy goes to the folder named in this box, which is why "usb" is also checked for
  // temporaries.
  s.start.ComboBox_save_text = dir.file("usb");
  const struct Case {
    const char* name;
    std::vector<std::string> files;  // the files this writer replaces
    std::function<void(Session&, LogView&)> write;
  } cases[] = {
      {"work file", {dir.file("contest.160")},
       [](Session& s, LogView& v) { Sauve_fichier(s, v, s.files.Chemin_fichier); }},
      {"backup copy", {dir.file("usb/contest.160")}, Sauve_secours},
      {"exports",
       {dir.file("contest.TXT"), dir.file("contest.ADI"), dir.file("contest.LOG")},
       [](Session& s, LogView& v) { EcrireLogClick(s, v); }},
      {"settings file", {dir.file(kSettingsFileName)}, start_window_close},
  };
  for (const Case& c : cases) {
    // Each target first gets a distinct "old <path>" content, so a partial write into any of them
    // shows as a changed file.
    for (const std::string& f : c.files) write_file(f, "old " + f + "\r\n");
    // The writer runs under a 40-byte file-size limit and returns a report string, so its outcome
    // is compared outside the limited run; std::to_string of the bool Modifie gives "1".
    std::string report = run_with_file_size_limit(40, [&] {
      ScriptedView v;
      s.log.Modifie = true;
      c.write(s, v);
      return "errors " + std::to_string(v.errors.size()) + ", unsaved " +
             std::to_string(s.log.Modifie);
    });
    // Each writer must report one error and leave the log unsaved, including the settings write
    // done when the start window closes.
    EXPECT_EQ(report, "errors 1, unsaved 1") << c.name;
    for (const std::string& f : c.files) EXPECT_EQ(read_file(f), "old " + f + "\r\n") << c.name;
    EXPECT_EQ(temporaries_in(dir.path()) + temporaries_in(dir.file("usb")), "") << c.name;
  }
}

}  // namespace
