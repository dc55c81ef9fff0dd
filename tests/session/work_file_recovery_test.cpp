#include "session/work_file_recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "session/work_file.h"
#include "model/operating_system.h"
#include "support/temporaries.h"
#include "support/session_test.h"

namespace {

using Answer = LogView::Answer;

// The work file in a folder whose names have accents (UTF-8 on disk, wide on Windows).
const std::string kFolder = "Journaux \xC3\xA9t\xC3\xA9";
const std::string kName = "F5\xC3\x80" "B.160";

struct RecoveryTest : SessionTest {
  std::string folder;
  std::string saved;      // the work file as the last good save wrote it
  std::string newer;      // the log of the save that was killed before its rename
  void SetUp() override {
    set_program_folder(s.files, dir.path());
    std::filesystem::create_directory(os::to_path(s.files.Dossier_langues));
    s.Grille.writeHeaders();
    reset_log(s);
    folder = dir.file(kFolder);
    std::filesystem::create_directory(os::to_path(folder));
    Nomme_fichier(s.files, folder + "/" + kName);
    s.Grille.setCell(QsoTable::Call, 1, "G3XYZ");
    saved = work_file_text(s);
    write_file(s.files.Chemin_fichier, saved);
    s.Grille.setRowCount(3);
    s.Grille.setCell(QsoTable::Call, 2, "DL1AAA");
    newer = work_file_text(s);
  }
  // A leftover of the killed save, its time moved by seconds against the work file's.
  std::string leaveCopy(const std::string& suffix, const std::string& bytes, int seconds) {
    std::string path = s.files.Chemin_fichier + ".tmp-" + suffix;
    write_file(path, bytes);
    namespace fs = std::filesystem;
    const fs::file_time_type work = fs::last_write_time(os::to_path(s.files.Chemin_fichier));
    fs::last_write_time(os::to_path(path), work + std::chrono::seconds(seconds));
    return path;
  }
};

TEST(CompleteWorkFile, NeedsEveryLineItsTableCallsFor) {
  FakeClock clock;
  Session s{clock};
  s.Grille.writeHeaders();
  reset_log(s);
  const std::string whole = work_file_text(s);
  const struct Case {
    const char* name;
    std::string bytes;
    bool complete;
  } cases[] = {
      {"whole", whole, true},
      {"last line cut", whole.substr(0, whole.size() - 3), false},
      {"last line missing", whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2), false},
      {"one line more", whole + "x\r\n", false},
      {"cut in the header", whole.substr(0, 300), false},
      {"empty", "", false},
      {"not a work file", "hello\r\nworld\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_complete_work_file(c.bytes), c.complete) << c.name;
}

TEST_F(RecoveryTest, ANewerCompleteCopyIsOfferedBackWhenTheLogIsLoaded) {
  const struct Case {
    const char* name;
    std::string copy;
    int seconds;           // the copy's time against the work file's
    Answer answer;
    bool asked;
    const char* last_call;  // the last contact of the log loaded
  } cases[] = {
      {"accepted", newer, 5, Answer::Yes, true, "DL1AAA"},
      {"declined", newer, 5, Answer::No, true, "G3XYZ"},
      {"cut copy", newer.substr(0, newer.size() - 10), 5, Answer::Yes, false, "G3XYZ"},
      {"older copy", newer, -5, Answer::Yes, false, "G3XYZ"},
  };
  for (const Case& c : cases) {
    leaveCopy("a1B2c3", c.copy, c.seconds);
    ScriptedView v;
    v.yes_no_cancel_answers = {c.answer};
    Charge_fichier(s, v, s.files.Chemin_fichier);
    std::vector<std::string> asked;
    if (c.asked)
      asked.push_back(
          "Un enregistrement interrompu a laiss\xE9 une copie compl\xE8te et plus r\xE9"
          "cente de F5\xC0" "B.160. Reprendre cette copie ?");
    EXPECT_EQ(v.questions, asked) << c.name;
    EXPECT_EQ(s.Grille.cell(QsoTable::Call, s.Grille.lastRow()), c.last_call) << c.name;
    // A recovered log is not yet in the work file: it counts as unsaved.
    EXPECT_EQ(s.log.Modifie, c.answer == Answer::Yes && c.asked) << c.name;
    EXPECT_EQ(read_file(s.files.Chemin_fichier), saved) << c.name;

    // The next save into the folder writes the log and removes the leftover.
    ASSERT_TRUE(Sauve_fichier(s, v, s.files.Chemin_fichier)) << c.name;
    EXPECT_EQ(temporaries_in(folder), "") << c.name;
    write_file(s.files.Chemin_fichier, saved);
  }
}

TEST_F(RecoveryTest, TheNewestCopyWinsAndOtherLogsKeepTheirLeftovers) {
  leaveCopy("old111", saved, 3);
  std::string newest = leaveCopy("new222", newer, 9);
  leaveCopy("mid333", newer, 6);
  EXPECT_EQ(newer_complete_copy(s.files.Chemin_fichier), newest);
  write_file(folder + "/other.160.tmp-zz9zz9", newer);
  write_file(folder + "/" + kName + ".tmp-short", newer);  // not a name the program makes
  ASSERT_TRUE(Sauve_fichier(s, view, s.files.Chemin_fichier));
  EXPECT_EQ(newer_complete_copy(s.files.Chemin_fichier), "");
  // Only this log's leftovers went: another log's may still be offered when it is loaded.
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(os::to_path(folder)))
    left.push_back(os::from_path(e.path().filename()));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{kName, kName + ".tmp-short", "other.160.tmp-zz9zz9"}));
}

}  // namespace
