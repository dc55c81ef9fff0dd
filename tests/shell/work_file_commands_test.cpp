/*
 * Tests the close, change-log and save-as commands against a ScriptedView that hands out queued
 * yes/no/cancel answers and save paths, and records the questions, errors and dialogs the commands
 * produce. SetUp names the work file contest.160 in the temporary folder, creates an "other"
 * folder, enters one call and marks the log modified. Every test therefore starts with unsaved
 * changes and a folder it can save into.
 */
#include "shell/work_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "shell/log_window_logic.h"
#include "support/session_test.h"

namespace {

using Answer = LogView::Answer;

struct WorkFileCommandsTest : SessionTest {
  void SetUp() override {
    s.Grille.writeHeaders();
    reset_log(s);
    std::filesystem::create_directory(dir.file("other"));
    Nomme_fichier(s.files, dir.file("contest.160"));
    s.Grille.setCell(QsoTable::Call, 1, "G4ABC");
    s.log.Modifie = true;
  }
};

// When the work file's folder is missing, the save fails and each failure brings one error and
// another offer. In "a second failure", gone2 is missing too, so there are two errors and a third
// Yes. The .txt given is then replaced by .160. "dialog cancelled" queues no save path, so the
// dialog returns nothing and the log stays open.
TEST_F(WorkFileCommandsTest, CloseYesThatCannotSaveOffersAnotherFolderUntilSaved) {
  const struct Case {
    const char* name;
    std::vector<Answer> answers;  // close question, then each offer of another folder
    std::vector<std::string> chosen;
    bool closes;
    std::size_t errors;
    const char* saved_in;  // empty: nowhere
  } cases[] = {
      {"saved elsewhere", {Answer::Yes, Answer::Yes}, {"other/contest"}, true, 1,
       "other/contest.160"},
      {"a second failure, then saved",
       {Answer::Yes, Answer::Yes, Answer::Yes},
       {"gone2/contest", "other/rescued.txt"},
       true,
       2,
       "other/rescued.160"},
      {"offer declined", {Answer::Yes, Answer::No}, {}, false, 1, ""},
      {"dialog cancelled", {Answer::Yes, Answer::Yes}, {}, false, 1, ""},
  };
  for (const Case& c : cases) {
    Nomme_fichier(s.files, dir.file("gone/contest.160"));  // its folder was removed
    s.log.Modifie = true;
    ScriptedView v;
    v.yes_no_cancel_answers.assign(c.answers.begin(), c.answers.end());
    for (const std::string& p : c.chosen) v.save_paths.push_back(dir.file(p));
    EXPECT_EQ(Peut_fermer(s, v), c.closes) << c.name;
    EXPECT_EQ(v.errors.size(), c.errors) << c.name;
    // One answer is consumed per question, so the two counts must match in every case.
    EXPECT_EQ(v.questions.size(), c.answers.size()) << c.name;
    // The first offer names the folder whose save failed, not the file.
    EXPECT_EQ(v.questions[1],
              "Le journal n'a pas pu \xEAtre enregistr\xE9 dans " + dir.file("gone") +
                  ". L'enregistrer dans un autre dossier ?")
        << c.name;
    // A close that goes through has saved, so the modified flag clears; a refused close leaves it
    // set.
    EXPECT_EQ(s.log.Modifie, !c.closes) << c.name;
    if (*c.saved_in) {
      EXPECT_EQ(s.files.Chemin_fichier, dir.file(c.saved_in)) << c.name;
      EXPECT_EQ(read_file(dir.file(c.saved_in)), work_file_text(s)) << c.name;
      EXPECT_EQ(s.start.Label_nomfichier, "Fichier : " + s.files.Nom_fichier) << c.name;
      EXPECT_EQ(v.save_dialogs.front(), "Enregistrer sous") << c.name;
    } else {
      EXPECT_EQ(s.files.Chemin_fichier, dir.file("gone/contest.160")) << c.name;
    }
  }
}

TEST_F(WorkFileCommandsTest, AnotherLogReplacesThisOneOnlyAfterTheSaveQuestion) {
  const struct Case {
    bool unsaved;
    std::vector<Answer> answers;
    bool may_replace;
    bool written;
  } cases[] = {
      {false, {}, true, false},
      {true, {Answer::Yes}, true, true},
      {true, {Answer::No}, true, false},
      {true, {Answer::Cancel}, false, false},
  };
  for (const Case& c : cases) {
    // Removing the file first means `written` shows only what this call wrote.
    std::filesystem::remove(s.files.Chemin_fichier);
    s.log.Modifie = c.unsaved;
    s.station.langue = 2;
    ScriptedView v;
    v.yes_no_cancel_answers.assign(c.answers.begin(), c.answers.end());
    // A Cancel is the only answer that keeps the current log. No lets it be replaced without
    // writing.
    EXPECT_EQ(Peut_changer_journal(s, v), c.may_replace) << c.answers.size();
    std::vector<std::string> asked;
    if (c.unsaved) asked.push_back("The log has been changed. Save the changes?");
    EXPECT_EQ(v.questions, asked);
    EXPECT_EQ(text_file::exists(s.files.Chemin_fichier), c.written);
    EXPECT_EQ(s.log.Modifie, c.unsaved && !c.written);
  }
}

// The target exists, and the name is given without its extension, so a single overwrite question
// is expected. No and Cancel both leave the other file and the current name untouched.
TEST_F(WorkFileCommandsTest, SaveAsReplacesAnotherFileOnlyWhenAllowed) {
  write_file(dir.file("other/F6ABC.2026.160"), "another log");
  const struct Case {
    Answer answer;
    bool written;
  } cases[] = {{Answer::No, false}, {Answer::Cancel, false}, {Answer::Yes, true}};
  for (const Case& c : cases) {
    ScriptedView v;
    v.yes_no_cancel_answers = {c.answer};
    EXPECT_EQ(Enregistrersous(s, v, dir.file("other/F6ABC.2026")), c.written);
    ASSERT_EQ(v.questions.size(), 1u);
    EXPECT_EQ(read_file(dir.file("other/F6ABC.2026.160")),
              c.written ? work_file_text(s) : "another log");
    EXPECT_EQ(s.files.Nom_fichier, c.written ? "F6ABC.2026.160" : "contest.160");
    EXPECT_EQ(s.log.Modifie, !c.written);
  }
  // Saving again under its own name asks nothing.
  ScriptedView v;
  // The last case answered Yes, so the log is already named F6ABC.2026.160 here. Setting the
  // modified flag gives this save something to write.
  s.log.Modifie = true;
  EXPECT_TRUE(Enregistrersous(s, v, dir.file("other/F6ABC.2026.160")));
  EXPECT_TRUE(v.questions.empty());
}

}  // namespace
