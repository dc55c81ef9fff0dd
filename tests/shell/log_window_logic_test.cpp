/*
 * Tests the log window's logic on a Session from SessionTest, with a scripted view that records
 * the infos, errors and questions it is shown. Each test's fixture points the program folder at a
 * temporary directory, creates its files folder, creates the log window, and only then names the
 * work file contest.160 and resets the log. The cases cover where a grid click leaves the cursor,
 * what the timer writes and when it copies the log, the switch between real-time and deferred
 * entry, the close question, backups, the font buttons and which help page is picked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/settings.h"

#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/version.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "shell/log_window_logic.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

struct LogWindowLogicTest : SessionTest {

  void SetUp() override {
    set_program_folder(s.files, dir.path());
    // The files folder has to exist because BitBtn_quit_save writes the work file into it, as
    // ByeWritesIntoTheFilesFolder checks.
    std::filesystem::create_directory(s.files.Dossier_files);
    log_window_create(s, view);
    Nomme_fichier(s.files, dir.file("contest.160"));
    reset_log(s);
  }
};

TEST(VersionProgramme, IsTheBuildsVersion) { EXPECT_EQ(Version_programme(), "3.4.0.0"); }

// A session of its own, with its own clock, that was never named or reset, so it shows the grid
// exactly as log_window_create leaves it.
TEST_F(LogWindowLogicTest, CreationSetsHeaderEntryRowAndRealTimeEntry) {
  FakeClock c;
  Session fresh{c};
  set_program_folder(fresh.files, dir.path());
  log_window_create(fresh, view);
  EXPECT_EQ(fresh.Grille.cell(QsoTable::Day, 0), "Day nr");
  EXPECT_EQ(fresh.Grille.cell(QsoTable::QsoNr, 1), "2");  // the design's three rows
  EXPECT_EQ(fresh.Grille.cell(QsoTable::Rst, 1), "599");
  EXPECT_TRUE(fresh.log.Temps_reel);
  EXPECT_EQ(fresh.display.Label3, "Saisie en temps r\xE9" "el");
  // The cursor starts in the call column of the entry row.
  EXPECT_EQ(fresh.Grille.col(), QsoTable::Call);
}

// Each case gives the mode, the row, the column clicked and the column GrilleClick must leave the
// cursor in; the row never moves, as the second check shows. For example, on entry row 4 a click
// on column 0 goes to 3 in real time but stays at 0 in deferred mode, while columns 2, 8 and 9 go
// to 3 in both modes.
TEST_F(LogWindowLogicTest, ClickKeepsTheCursorOutOfColumnsNotTyped) {
  // Rows 1 to 3 are logged or inserted contacts, row 4 the entry row.
  s.Grille.setRowCount(5);
  const struct Case {
    bool real_time;
    int row;
    int clicked;
    int expected;
  } cases[] = {
      {true, 4, 8, 3}, {false, 4, 8, 3}, {true, 4, 2, 3}, {false, 4, 9, 3},
      {true, 4, 0, 3}, {false, 4, 0, 0}, {true, 4, 1, 3}, {false, 4, 1, 1}, {true, 4, 5, 5},
      // The day and time of any other row are typed in both modes: the clock keeps only
      // those of the real-time entry row.
      {true, 2, 0, 0}, {true, 2, 1, 1}, {false, 2, 1, 1}, {true, 1, 1, 1},
      {true, 2, 2, 3}, {true, 2, 9, 3},
  };
  // All cases share one grid, so each sets its own mode and current cell before clicking.
  for (const Case& c : cases) {
    s.log.Temps_reel = c.real_time;
    s.Grille.setCurrent(c.clicked, c.row);
    GrilleClick(s);
    EXPECT_EQ(s.Grille.col(), c.expected) << c.real_time << " " << c.row << " " << c.clicked;
    EXPECT_EQ(s.Grille.row(), c.row);
  }
}

TEST_F(LogWindowLogicTest, TimerWritesStatusLineAndBackupEvery864Seconds) {
  s.station.indicatif = "F6ABC";
  s.station.club = "BEACON";
  s.station.nr_club = "12";
  // Local time 23:59:30 with an offset of -60 minutes gives 22:59:30, which the status line and
  // the entry row's Time cell show.
  s.start.DateTimePicker1 = Date{2026, 12, 6};
  s.station.decalage_utc_minutes = -60;
  clock.time = LocalTime{Date{2026, 12, 6}, 23, 59, 30};
  std::filesystem::create_directory(dir.file("usb"));
  // The text after the folder's slash is dropped: the copy lands at usb/contest.160.
  s.start.ComboBox_save_text = dir.file("usb") + "/ Removable";
  std::string backup = dir.file("usb/contest.160");

  // The last backup is set to now, so this first tick is not yet due to copy.
  s.log.Heure_sauvegarde = clock.days;
  Timer1Timer(s, view);
  EXPECT_EQ(s.display.Label2,
            "F6ABC, KOVA : BEACON, n\xB0 12,  Date : 06/12/2026, Time : 22:59:30 , QRG : 160z");
  EXPECT_EQ(s.Grille.cell(QsoTable::Time, 1), "22:59");
  EXPECT_EQ(s.Grille.cell(QsoTable::Day, 1), "06/12/2026");
  EXPECT_FALSE(std::filesystem::exists(backup));
  // Days are the clock's unit: 0.001 day is 86.4 s, enough for the next tick to write the copy.
  clock.days += 0.001;  // 86.4 s later, across local midnight
  clock.time = LocalTime{Date{2026, 12, 7}, 0, 0, 56};
  Timer1Timer(s, view);
  EXPECT_TRUE(std::filesystem::exists(backup));
  // Local 00:00:56 on the 7th minus 60 minutes is 23:00:56 on the 6th, so the Day cell keeps the
  // UTC date.
  EXPECT_EQ(s.Grille.cell(QsoTable::Day, 1), "06/12/2026");  // still the 6th in UTC
  std::filesystem::remove(backup);
  // Only 43.2 s after the last copy, so the removed copy is not written again.
  clock.days += 0.0005;
  Timer1Timer(s, view);
  EXPECT_FALSE(std::filesystem::exists(backup));
}

TEST_F(LogWindowLogicTest, ModesSwitchOnceAndEmptyTheEntryRowsTime) {
  s.textes.Msg_differe = "Deferred entry";
  s.textes.Msg_Reel = "Real-time entry";
  s.Grille.setRowCount(3);
  s.Grille.setCell(QsoTable::Time, 1, "21:00");
  s.Grille.setCell(QsoTable::Time, 2, "21:30");
  // Row 1 is not the last row, so the switch to deferred leaves its time alone.
  s.Grille.setCurrent(QsoTable::Day, 1);  // an older row: its time stays
  Mode_differeClick(s, view);
  EXPECT_EQ(s.Grille.cell(QsoTable::Time, 1), "21:00");
  EXPECT_EQ(s.display.Label3, "Deferred entry");
  EXPECT_EQ(s.display.Label3_color, (Rgb{128, 128, 128}));
  Mode_differeClick(s, view);  // already deferred: nothing
  // Only a switch that changes the mode shows its text, so the second deferred click adds no info.
  EXPECT_EQ(view.infos.size(), 1u);
  Mode_directClick(s, view);
  // Row 2 of three is the last row, the entry row, whose time the deferred switch empties.
  s.Grille.setCurrent(QsoTable::Call, 2);
  Mode_differeClick(s, view);
  EXPECT_EQ(s.Grille.cell(QsoTable::Time, 2), "");
  EXPECT_EQ(view.infos, (std::vector<std::string>{"Deferred entry", "Real-time entry",
                                                  "Deferred entry"}));
}

TEST_F(LogWindowLogicTest, CloseQuestionSavesOnlyOnYes) {
  s.log.Modifie = true;
  // The answers are used in order, one for each question Peut_fermer asks.
  view.yes_no_cancel_answers = {LogView::Answer::No, LogView::Answer::Cancel,
                                LogView::Answer::Yes};
  EXPECT_TRUE(Peut_fermer(s, view));  // No: the window closes without saving
  EXPECT_FALSE(text_file::exists(s.files.Chemin_fichier));
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_FALSE(Peut_fermer(s, view));  // Cancel: it stays open
  EXPECT_FALSE(text_file::exists(s.files.Chemin_fichier));
  // Yes saves the file and clears Modifie, which is why the next call asks nothing and the count
  // stays at 3.
  EXPECT_TRUE(Peut_fermer(s, view));
  EXPECT_TRUE(text_file::exists(s.files.Chemin_fichier));
  EXPECT_TRUE(Peut_fermer(s, view));  // nothing unsaved: no question
  EXPECT_EQ(view.questions.size(), 3u);
  // A save that cannot be written keeps the window open.
  s.log.Modifie = true;
  // The folder gone does not exist, so the save after Yes fails.
  Nomme_fichier(s.files, dir.file("gone/contest.160"));
  view.yes_no_cancel_answers = {LogView::Answer::Yes};
  EXPECT_FALSE(Peut_fermer(s, view));
}

TEST_F(LogWindowLogicTest, BackupTickWritesACopyOnlyAndTheCloseQuestionStillComes) {
  view.errors.clear();  // the log window found no reference files here
  ASSERT_TRUE(Sauve_fichier(s, view, s.files.Chemin_fichier));
  const std::string saved = read_file(s.files.Chemin_fichier);
  s.Grille.setCell(QsoTable::Call, 1, "G4ABC");  // changed since the save
  s.log.Modifie = true;
  std::filesystem::create_directory(dir.file("usb"));
  s.start.ComboBox_save_text = dir.file("usb") + "/ Removable";
  // 0.002 day is 172.8 s, past the backup interval.
  clock.days += 0.002;
  Timer1Timer(s, view);
  // The copy holds the grid with G4ABC, while the work file keeps the earlier save and stays the
  // current file with Modifie still set.
  EXPECT_EQ(read_file(dir.file("usb/contest.160")), work_file_text(s));
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(s.files.Chemin_fichier, dir.file("contest.160"));
  EXPECT_EQ(read_file(s.files.Chemin_fichier), saved);
  EXPECT_FALSE(Peut_fermer(s, view));  // the question, answered Cancel
  EXPECT_EQ(view.questions.size(), 1u);
  EXPECT_TRUE(view.errors.empty());
}

// The backup folder is the work file's own folder, yet Sauve_secours leaves the saved work file's
// bytes as they were and Modifie set.
TEST_F(LogWindowLogicTest, BackupIntoTheWorkFilesOwnFolderLeavesTheWorkFileAlone) {
  view.errors.clear();  // the log window found no reference files here
  ASSERT_TRUE(Sauve_fichier(s, view, s.files.Chemin_fichier));
  const std::string saved = read_file(s.files.Chemin_fichier);
  s.Grille.setCell(QsoTable::Call, 1, "G4ABC");
  s.log.Modifie = true;
  s.start.ComboBox_save_text = dir.path() + "/ Fixed";
  Sauve_secours(s, view);
  EXPECT_EQ(read_file(s.files.Chemin_fichier), saved);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(LogWindowLogicTest, AFailedBackupIsShownOnceUntilACopySucceeds) {
  view.errors.clear();  // the log window found no reference files here
  // No such folder exists yet, so every copy to it fails.
  s.start.ComboBox_save_text = dir.file("usb");  // not plugged in
  BitBtn_quit_save(s, view);  // the work file, then the copy
  FormClose(s, view);         // the copy again as the window closes
  clock.days += 0.002;
  Timer1Timer(s, view);
  // Three failed copies, from quitting, closing and the timer, gave a single error.
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(dir.file("usb")), std::string::npos);
  std::filesystem::create_directory(dir.file("usb"));
  // A successful copy lets the next failure be reported again, which makes the second error.
  Sauve_secours(s, view);
  EXPECT_TRUE(text_file::exists(dir.file("usb/contest.160")));
  std::filesystem::remove_all(dir.file("usb"));
  Sauve_secours(s, view);
  EXPECT_EQ(view.errors.size(), 2u);
}

TEST_F(LogWindowLogicTest, ByeWritesIntoTheFilesFolder) {
  std::filesystem::create_directory(dir.file("elsewhere"));
  // The work file is named in another folder, yet quitting writes contact.160 into the files
  // folder and clears Modifie.
  Nomme_fichier(s.files, dir.file("elsewhere/contest.160"));
  s.log.Modifie = true;
  BitBtn_quit_save(s, view);
  EXPECT_TRUE(text_file::exists(s.files.Dossier_files + "/contest.160"));
  EXPECT_FALSE(s.log.Modifie);
}

TEST_F(LogWindowLogicTest, FontButtonsAndHelpFile) {
  // Three steps up from the starting size give 13 and a row height of 26; one button step down
  // gives 10 and 16.
  for (int i = 0; i < 3; ++i) SpeedButton_fontupClick(s);
  EXPECT_EQ(s.grid_layout.font_size, 13);
  EXPECT_EQ(s.grid_layout.row_height, 26);
  SpeedButton_FontdwnClick(s);
  EXPECT_EQ(s.grid_layout.font_size, 10);
  EXPECT_EQ(s.grid_layout.row_height, 16);
  // grid_font_smaller sets a different row height for 9 than the button gave for 10, and both
  // heights are checked here.
  grid_font_smaller(s);
  EXPECT_EQ(s.grid_layout.font_size, 9);
  EXPECT_EQ(s.grid_layout.row_height, 18);
  // Neither way goes past the sizes a settings file may hold.
  for (int i = 0; i < 100; ++i) grid_font_smaller(s);
  EXPECT_EQ(s.grid_layout.font_size, kFontSizeRange.low);
  for (int i = 0; i < 100; ++i) SpeedButton_fontupClick(s);
  EXPECT_EQ(s.grid_layout.font_size, kFontSizeRange.high);

  EXPECT_EQ(help_file_path(s), "");  // no help pages in this folder
  write_file(dir.file("KOVA160M_FR.html"), "fr");
  write_file(dir.file("KOVA160M_EN.html"), "en");
  // Language 1 picks the French page; the other languages here fall back to the English page
  // because their own pages are missing.
  const struct Case {
    int langue;
    const char* page;
  } cases[] = {{1, "KOVA160M_FR.html"}, {0, "KOVA160M_EN.html"}, {2, "KOVA160M_EN.html"},
               {5, "KOVA160M_EN.html"}};
  for (const Case& c : cases) {
    s.station.langue = c.langue;
    EXPECT_EQ(help_file_path(s), dir.file(c.page)) << c.langue;
  }
  // A guide of the language's own, once the folder has one, wins over the English.
  write_file(dir.file("KOVA160M_DE.html"), "de");
  s.station.langue = 3;
  EXPECT_EQ(help_file_path(s), dir.file("KOVA160M_DE.html"));
  s.station.langue = 4;
  EXPECT_EQ(help_file_path(s), dir.file("KOVA160M_EN.html"));
}

}  // namespace
