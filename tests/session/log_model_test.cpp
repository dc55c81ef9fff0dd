/*
 * Tests the session's log model. Nomme_fichier derives the folder, name and path of the work file,
 * and Base_export gives the stem used for exports. Heure_UTC and Date_UTC shift the clock's local
 * time by an offset in minutes. Ajouter1Click, Recalcule_multis and Affiche_clubs change the grid,
 * the contact count, the multiplier table and the clubs panel. The LogModelTest fixture names a
 * work file in the temp folder, writes the headers and resets the log, so each test starts with a
 * header row and one entry row; addRow appends rows after those.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

struct LogModelTest : SessionTest {

  void SetUp() override {
    Nomme_fichier(s.files, dir.file("log.160"));
    s.Grille.writeHeaders();
    reset_log(s);
  }
  // Each new row goes below the current last row, and its call is made unique from the row index
  // (row 2 gets "F2AB").
  void addRow(const std::string& day, const std::string& club, const std::string& mul) {
    QsoTable& g = s.Grille;
    int r = g.rowCount();
    g.setRowCount(r + 1);
    g.setCell(QsoTable::Day, r, day);
    g.setCell(QsoTable::Call, r, "F" + std::to_string(r) + "AB");
    g.setCell(QsoTable::Club, r, club);
    g.setCell(QsoTable::Mul, r, mul);
  }
};

// A final ".txt", ".c" or ".160" becomes ".160", while ".2026", ".5" and ".longext" are kept with
// ".160" appended. A name that is only ".160" also gets ".160" appended, and the folder is always
// the part before the last "/".
TEST(NommeFichier, DerivesNameFolderAndPath) {
  const struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/log/station.test.txt", "/log", "station.test.160"},
      {"/log/essai", "/log", "essai.160"},
      {"/log/log.160", "/log", "log.160"},
      {"/a/b/a.b.c", "/a/b", "a.b.160"},
      {"/log/F6ABC.2026", "/log", "F6ABC.2026.160"},
      {"/log/F6ABC.2026.160", "/log", "F6ABC.2026.160"},
      {"/log/F6ABC.2026.txt", "/log", "F6ABC.2026.160"},
      {"/log/v1.5", "/log", "v1.5.160"},
      {"/log/.160", "/log", ".160.160"},
      {"/log/contest.longext", "/log", "contest.longext.160"},
  };
  for (const Case& c : cases) {
    FileLocations f;
    Nomme_fichier(f, c.path);
    EXPECT_EQ(f.Dossier_travail, c.folder) << c.path;
    EXPECT_EQ(f.Nom_fichier, c.name) << c.path;
    EXPECT_EQ(f.Chemin_fichier, std::string(c.folder) + "/" + c.name) << c.path;
  }
}

// locate_work_file takes the path as given. Only a final ".160" is dropped in these cases;
// "loaded.bak" comes back whole.
TEST(BaseExport, IsTheWorkFileWithoutItsFinalExtension) {
  const struct Case {
    const char* work_file;
    const char* stem;
  } cases[] = {
      {"/log/F6ABC.160", "/log/F6ABC"},
      {"/log/F6ABC.2026.160", "/log/F6ABC.2026"},
      {"/log/a.b.160", "/log/a.b"},
      {"/log/loaded.bak", "/log/loaded.bak"},
  };
  for (const Case& c : cases) {
    FileLocations f;
    locate_work_file(f, c.work_file);
    EXPECT_EQ(Base_export(f), c.stem) << c.work_file;
  }
}

// UTC is the local time plus the offset in minutes, with the date carried. For example, 23:30 on
// 6/12 with offset 120 gives 01:30 on 07/12, and 05:29:59 with -330 gives 23:59:59 the day before.
// The cases also cover the year end and 29 February 2028.
TEST(HeureUtc, AddsOffsetMinutesAndCarriesTheDate) {
  const struct Case {
    Date date;
    int hour, minute, second, offset;
    const char* time;
    const char* date_utc;
  } cases[] = {
      {{2026, 12, 6}, 23, 30, 0, 120, "01:30:00", "07/12/2026"},
      {{2026, 12, 6}, 0, 15, 0, -60, "23:15:00", "05/12/2026"},
      {{2026, 12, 6}, 9, 5, 7, 0, "09:05:07", "06/12/2026"},
      {{2026, 12, 6}, 12, 0, 59, -300, "07:00:59", "06/12/2026"},
      {{2026, 12, 7}, 5, 29, 59, -330, "23:59:59", "06/12/2026"},  // UTC+5:30
      {{2026, 12, 7}, 5, 30, 0, -330, "00:00:00", "07/12/2026"},
      {{2026, 12, 6}, 20, 29, 0, 210, "23:59:00", "06/12/2026"},   // UTC-3:30
      {{2026, 12, 31}, 20, 45, 0, 210, "00:15:00", "01/01/2027"},
      {{2027, 1, 1}, 0, 10, 0, -345, "18:25:00", "31/12/2026"},     // UTC+5:45
      {{2028, 3, 1}, 1, 0, 0, -120, "23:00:00", "29/02/2028"},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    clock.time = LocalTime{c.date, c.hour, c.minute, c.second};
    EXPECT_EQ(Heure_UTC(clock, c.offset), c.time) << c.time;
    EXPECT_EQ(Date_UTC(clock, c.offset), c.date_utc) << c.time;
  }
}

TEST_F(LogModelTest, NewLogHasHeaderAndOneEntryRowNumberedOne) {
  EXPECT_EQ(s.Grille.rowCount(), 2);
  EXPECT_EQ(s.Grille.cell(QsoTable::QsoNr, 1), "1");
  EXPECT_EQ(s.Grille.cell(QsoTable::Call, 0), "CALL   ");
}

// Completing a contact writes the file after the new row (see the entry tests).
TEST_F(LogModelTest, AjouterAppendsNumberedRowLeftForTheCallerToWrite) {
  s.Grille.setRowCount(5);
  s.Grille.setCell(QsoTable::Rst, 4, "599");
  s.log.Nb_qso = 3;
  Ajouter1Click(s, view);
  EXPECT_EQ(s.Grille.rowCount(), 6);
  EXPECT_EQ(s.Grille.cell(QsoTable::QsoNr, 5), "5");
  EXPECT_EQ(s.Grille.cell(QsoTable::Rst, 5), "");
  EXPECT_EQ(s.Grille.col(), QsoTable::Call);
  EXPECT_EQ(s.log.Nb_qso, 4);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(s.display.caption, "KOVA 160z - Log CW 160 m  log.160 - (4 QSO)");
  EXPECT_FALSE(std::ifstream(s.files.Chemin_fichier).good());
}

// Rows whose Mul is "*DUPE*", empty, " NM" or " XYZ*" fill no slot. Only the first dash is removed
// ("AB-C-D" becomes "ABC-D"), a name is cut to 10 characters, and each slot keeps its row's day;
// the fourth slot stays empty.
TEST_F(LogModelTest, RecalculeMultisSkipsAndCutsClubs) {
  addRow("1", "G-QRP", " G-QRP");
  addRow("1", "AB-C-D", " AB-C-D");
  addRow("1", "ABC", "*DUPE*");
  addRow("1", "ABC", "");
  addRow("1", "NM", " NM");
  addRow("1", "XYZ*", " XYZ*");
  addRow("2", "ABCDEFGHIJKL", " ABCDEFGHIJKL");
  Recalcule_multis(s);
  const auto& slots = s.log.Table_multis.slots;
  EXPECT_EQ(slots[0].club, "GQRP");
  EXPECT_EQ(slots[1].club, "ABC-D");
  EXPECT_EQ(slots[2].club, "ABCDEFGHIJ");
  EXPECT_EQ(slots[2].jour, "2");
  EXPECT_EQ(slots[3].club, "");
}

// The 202 distinct clubs fill slots 0 to 200, and the 202nd club, C201, appears in no slot.
TEST_F(LogModelTest, RecalculeMultisStopsAt201Slots) {
  for (int i = 0; i < 202; ++i) addRow("1", "C" + std::to_string(i), " C" + std::to_string(i));
  Recalcule_multis(s);
  EXPECT_EQ(s.log.Table_multis.slots[200].club, "C200");
  for (const Multi& m : s.log.Table_multis.slots) EXPECT_NE(m.club, "C201");
}

// A "-" is appended to clubs held in Table_multis for the day of the log's last row. GQRP is never
// added to the table and stays unmarked. Once rows of day "2" end the log, the marks made for day
// "1" disappear.
TEST_F(LogModelTest, AfficheClubsMarksClubsWorkedOnTheLastContactsDay) {
  s.refs.Liste_clubs = {{"ABC", "ABC"}, {"GQRP", "GQRP"}, {"LONGNAME10", "LONGNAME10"}};
  Affiche_clubs(s);  // two rows: day "1"
  EXPECT_EQ(s.display.clubs_panel, (std::vector<std::string>{"ABC", "GQRP", "LONGNAME10"}));
  s.log.Table_multis.add("ABC", "1");
  s.log.Table_multis.add("LONGNAME10", "1");
  Affiche_clubs(s);
  EXPECT_EQ(s.display.clubs_panel, (std::vector<std::string>{"ABC-", "GQRP", "LONGNAME10-"}));
  addRow("2", "GQRP", " GQRP");
  addRow("2", "", "");  // entry row
  Affiche_clubs(s);
  EXPECT_EQ(s.display.clubs_panel, (std::vector<std::string>{"ABC", "GQRP", "LONGNAME10"}));
}

}  // namespace
