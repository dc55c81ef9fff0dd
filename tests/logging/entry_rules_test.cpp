#include <vector>

#include "entry_fixture.h"
#include "logging/score.h"
#include "session/work_file.h"

namespace {

using C = QsoTable::Column;

const char* const kDayBox = "Attention, Day nr = 1 ou Day nr= 2";
const char* const kEarlierDayBox =
    "Attention, le jour saisi est ant\xE9rieur au pr\xE9" "c\xE9" "dent...!";
const char* const kInvalidTimeBox = "Attention, vous venez de saisir une heure invalide";
const char* const kEarlierTimeBox =
    "Attention, l'heure saisie est ant\xE9rieure \xE0 l'heure pr\xE9" "c\xE9" "dente...!";

// Four contacts of day "1" and the entry row 5.
const std::vector<Contact> kFour = {{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"},
                                    {"1", "DL1BB", "BO", "NM", "", "2", ""},
                                    {"1", "W1CC", "CY", "EA-QRP", "3", "5", " EA-QRP"},
                                    {"1", "G4DD", "DI", "ABC", "4", "2", ""}};

// Records where the cursor went.
struct CursorTrail : QsoTableObserver {
  std::vector<int> cols;
  void shapeAboutToChange(int, int, int, int) override {}
  void shapeChanged() override {}
  void cellChanged(int, int) override {}
  void currentCellChanged(int col, int) override { cols.push_back(col); }
};

using Entry = EntryTest;

TEST_F(Entry, LettersBecomeCapitalsAndKeysInTheCallVoidPointsAndMark) {
  log(kFour);
  set(C::Pts, 5, "5");
  set(C::Mul, 5, " ABC");
  s.display.Calls_Partiels = {"Q1ABC"};
  type("q1abcd");
  EXPECT_EQ(cell(C::Call, 5), "Q1ABCD");
  EXPECT_EQ(cell(C::Pts, 5), "");
  EXPECT_EQ(cell(C::Mul, 5), "");
  EXPECT_TRUE(s.display.Calls_Partiels.empty());
  EXPECT_TRUE(s.log.Modifie);

  set(C::Pts, 5, "5");
  set(C::Mul, 5, " ABC");
  type("\b");  // Backspace too
  EXPECT_EQ(cell(C::Call, 5), "Q1ABC");
  EXPECT_EQ(cell(C::Pts, 5), "");
  EXPECT_EQ(cell(C::Mul, 5), "");

  // In other columns only the 26 letters change, and points and mark stay.
  set(C::Pts, 5, "5");
  at(C::Name, 5);
  type("j\xE9z-1");
  EXPECT_EQ(cell(C::Name, 5), "J\xE9Z-1");
  EXPECT_EQ(cell(C::Pts, 5), "5");
}

TEST_F(Entry, SpaceSeparatesFieldsWhereItMovesTheCursor) {
  const struct Case {
    bool real_time;
    int row;
    int col;
    bool separator;
    int next_col;
  } cases[] = {
      {true, 1, C::Day, false, C::Day},  // row 1: an ordinary character
      {false, 1, C::Day, false, C::Day},
      {false, 3, C::Day, true, C::Time},
      {false, 5, C::Time, true, C::Call},
      {true, 5, C::QsoNr, false, C::QsoNr},
      {true, 5, C::Call, true, C::Name},
      {true, 5, C::Rst, false, C::Rst},
      {true, 5, C::Name, true, C::Club},
      {true, 5, C::Club, true, C::ClubNr},
      {true, 5, C::ClubNr, true, C::Call},
      {false, 5, C::ClubNr, true, C::Day},
      {true, 2, C::Pts, false, C::Pts},
      {true, 2, C::Mul, false, C::Mul},
  };
  for (const Case& c : cases) {
    log(kFour);
    s.log.Temps_reel = c.real_time;
    at(c.col, c.row);
    std::string before = cell(c.col, c.row);
    KeyPressResult r = key(' ');
    SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
    EXPECT_EQ(r.consumed, c.separator);
    EXPECT_EQ(col(), c.next_col);
    EXPECT_EQ(row(), c.row);
    if (!c.separator) {
      EXPECT_EQ(cell(c.col, c.row), before + " ");
    } else {
      EXPECT_EQ(cell(c.col, c.row).find(' '), std::string::npos);
    }
  }
}

TEST_F(Entry, SpaceInTheDayCopiesTheContactAbove) {
  const struct Case {
    const char* day;
    const char* day_after;
  } cases[] = {{"", "2"}, {"1", "1"}};
  for (const Case& c : cases) {
    log(kFour);
    s.log.Temps_reel = false;
    set(C::Day, 4, "2");
    set(C::Time, 4, "21:50");
    set(C::Day, 5, c.day);
    set(C::Time, 5, "22:10");
    at(C::Day, 5);
    key(' ');
    EXPECT_EQ(cell(C::Day, 5), c.day_after) << c.day;
    EXPECT_EQ(cell(C::Time, 5), "21:50") << c.day;  // always
    EXPECT_EQ(col(), C::Time);
  }
}

TEST_F(Entry, SpaceTrimsNameAndNumberAndChecksTheCallAndClub) {
  log(kFour);
  set(C::Day, 5, "05/12/2026");  // the clock's date of a moment ago
  set(C::Call, 5, "F6XY ");
  set(C::Club, 5, "EA-QRP");
  key(' ');
  EXPECT_EQ(cell(C::Call, 5), "F6XY");
  EXPECT_EQ(cell(C::Day, 5), "06/12/2026");  // today's local date
  EXPECT_EQ(cell(C::Pts, 5), "1");
  EXPECT_EQ(cell(C::Mul, 5), " EA-QRP");  // new club on this day: multiplier pass ran
  EXPECT_EQ(s.display.Statictext1, " Valid Club ");
  EXPECT_EQ(col(), C::Name);

  set(C::Name, 5, " JO ");
  key(' ');
  EXPECT_EQ(cell(C::Name, 5), "JO");
  set(C::Club, 5, "XYZ");
  key(' ');
  EXPECT_EQ(cell(C::Club, 5), "XYZ*");
  EXPECT_EQ(cell(C::Mul, 5), "");
  EXPECT_EQ(s.display.Statictext1, " Unknown KOVA CLUB..! ");
  set(C::ClubNr, 5, " 12 ");
  key(' ');
  EXPECT_EQ(cell(C::ClubNr, 5), "12");
  EXPECT_EQ(row(), 5);  // Space never completes a contact
  EXPECT_EQ(s.Grille.rowCount(), 6);
}

TEST_F(Entry, SpaceAfterADuplicateCallGivesNoPoints) {
  log(kFour);
  set(C::Day, 3, "06/12/2026");  // W1CC worked today
  type("w1cc ");
  EXPECT_EQ(cell(C::Mul, 5), "*DUPE*");
  EXPECT_EQ(cell(C::Pts, 5), "0");
  EXPECT_EQ(cell(C::Name, 5), "CY");
  EXPECT_EQ(s.display.Statictext1, "W1CC = DUPE nr 3");
  EXPECT_EQ(col(), C::Name);
}

// Space after the call dates the entry row in both modes; a logged contact whose call is
// corrected keeps its contest day.
TEST_F(Entry, SpaceAfterTheCallDatesOnlyTheEntryRow) {
  const struct Case {
    bool real_time;
    int row;
    const char* day;
    const char* day_after;
  } cases[] = {
      {true, 5, "05/12/2026", "06/12/2026"},
      {false, 5, "2", "06/12/2026"},
      {true, 2, "05/12/2026", "05/12/2026"},
      {false, 2, "1", "1"},
      {true, 2, "", "06/12/2026"},
  };
  for (const Case& c : cases) {
    log(kFour);
    s.log.Temps_reel = c.real_time;
    set(C::Day, c.row, c.day);
    at(C::Call, c.row);
    key(' ');
    EXPECT_EQ(cell(C::Day, c.row), c.day_after) << c.row << " " << c.day;
  }
}

TEST_F(Entry, EnterLeadsToTheFirstMissingField) {
  const struct Case {
    const char* call;
    const char* rst;
    const char* name;
    const char* club;
    const char* nr;
    int next_col;  // -1: the contact is complete
    const char* rst_after;
  } cases[] = {
      {"", "", "", "", "", C::Call, "599"},
      {"F6XY", "", "", "", "", C::Name, "599"},
      {"F6XY", "579", "JO", "", "", C::Club, "579"},
      {"F6XY", "", "JO", "ABC", "", C::ClubNr, "599"},
      {"F6XY", "", "", "NM", "", C::Name, "599"},
      {"", "", "JO", "ABC", "12", C::Call, "599"},
      {"F6XY", "", "JO", "NM", "", -1, "599"},  // no club number for a non-member
      {"F6XY", "", "JO", "ABC", "12", -1, "599"},
  };
  for (const Case& c : cases) {
    log(kFour);
    set(C::Day, 5, "06/12/2026");
    set(C::Call, 5, c.call);
    set(C::Rst, 5, c.rst);
    set(C::Name, 5, c.name);
    set(C::Club, 5, c.club);
    set(C::ClubNr, 5, c.nr);
    at(C::Rst, 5);
    enter();
    SCOPED_TRACE(testing::Message() << c.call << "/" << c.name << "/" << c.club << "/" << c.nr);
    EXPECT_EQ(cell(C::Rst, 5), c.rst_after);
    if (c.next_col >= 0) {
      EXPECT_EQ(col(), c.next_col);
      EXPECT_EQ(row(), 5);
      EXPECT_EQ(s.Grille.rowCount(), 6);
    } else {
      EXPECT_EQ(s.Grille.rowCount(), 7);
      EXPECT_EQ(row(), 6);
      EXPECT_EQ(col(), C::Call);
    }
  }
}

TEST_F(Entry, EnterOnTheCallFillsAnEmptyDayAndChecksTheCall) {
  // The empty day is that of the contact above, whatever the contest dates.
  const struct Case {
    const char* jour2;
    const char* above;
    const char* day;
  } cases[] = {{"", "1", "1"}, {"07/12/2026", "1", "1"}, {"07/12/2026", "2", "2"}};
  for (const Case& c : cases) {
    log(kFour);
    set(C::Day, 4, c.above);
    s.log.Temps_reel = false;
    s.log.Date_jour2 = c.jour2;
    type("dl1zz");
    enter();
    EXPECT_EQ(cell(C::Day, 5), c.day);
    EXPECT_EQ(cell(C::Pts, 5), "2");
    EXPECT_EQ(cell(C::Rst, 5), "599");
    EXPECT_EQ(col(), C::Name);
  }
}

TEST_F(Entry, RealTimeCompletionStampsAppendsAndWritesTheWorkFile) {
  log({{"06/12/2026", "F6AA", "AL", "ABC", "1", "1", " ABC"}});
  s.station.decalage_utc_minutes = -60;
  clock.time = {Date{2026, 12, 6}, 21, 34, 5};
  set(C::Day, 2, "06/12/2026");  // the clock's last tick
  set(C::Time, 2, "20:33");
  type("dl1bb bo abc 7");
  EXPECT_EQ(col(), C::ClubNr);
  enter();

  EXPECT_EQ(cell(C::Time, 2), "20:34");  // the moment of Enter in UTC
  EXPECT_EQ(cell(C::Call, 2), "DL1BB");
  EXPECT_EQ(cell(C::Club, 2), "ABC");
  EXPECT_EQ(cell(C::Pts, 2), "2");
  EXPECT_EQ(cell(C::Mul, 2), "");  // ABC already counts for this day
  EXPECT_EQ(s.display.StaticText2, "3 pts  x  1 multis  = 3");
  ASSERT_EQ(s.Grille.rowCount(), 4);
  EXPECT_EQ(cell(C::QsoNr, 3), "3");
  EXPECT_EQ(cell(C::Rst, 3), "");
  EXPECT_EQ(row(), 3);
  EXPECT_EQ(col(), C::Call);
  EXPECT_EQ(s.display.Statictext1, "");
  EXPECT_EQ(s.log.Nb_qso, 3);
  EXPECT_FALSE(s.log.Modifie);
  // The file on disk holds the whole log, the new contact and entry row included.
  std::string on_disk = work_file_on_disk();
  EXPECT_EQ(on_disk, work_file_text(s));
  EXPECT_NE(on_disk.find("\r\n20:34\r\n2\r\nDL1BB\r\n599\r\nBO\r\nABC\r\n7\r\n2\r\n\r\n"),
            std::string::npos);
}

TEST_F(Entry, EnterOnAnOlderContactRescoresWithoutWriting) {
  log(kFour);
  set(C::Club, 2, "");
  set(C::ClubNr, 2, "2");
  at(C::Club, 2);
  type("ea-qrp");
  enter();
  EXPECT_EQ(cell(C::Club, 2), "EA-QRP");
  EXPECT_EQ(cell(C::Mul, 2), " EA-QRP");  // row 3 brought EA-QRP before; now row 2 does
  EXPECT_EQ(cell(C::Mul, 3), "");
  EXPECT_EQ(s.display.StaticText2, "10 pts  x  2 multis  = 20");
  EXPECT_EQ(row(), 3);
  EXPECT_EQ(col(), C::Call);
  EXPECT_EQ(s.Grille.rowCount(), 6);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_FALSE(text_file::exists(s.files.Chemin_fichier));
}

TEST_F(Entry, ACallWorkedBeforeCompletesAtOnce) {
  const struct Case {
    Date today;
    const char* pts;
    const char* mul;
    int valid;  // Qso_valides afterwards
  } cases[] = {
      {Date{2026, 12, 6}, "0", "*DUPE*", 1},  // same day: a duplicate
      {Date{2026, 12, 7}, "5", " ABC", 2},    // day 2: a new contact and multiplier
  };
  for (const Case& c : cases) {
    log({{"06/12/2026", "Q1ABC", "CY", "ABC", "33", "5", " ABC"}});
    clock.time.date = c.today;
    set(C::Day, 2, format_short_date(c.today));
    type("q1abc");
    enter();
    SCOPED_TRACE(c.mul);
    ASSERT_EQ(s.Grille.rowCount(), 4);
    EXPECT_EQ(cell(C::Name, 2), "CY");
    EXPECT_EQ(cell(C::Club, 2), "ABC");
    EXPECT_EQ(cell(C::ClubNr, 2), "33");
    EXPECT_EQ(cell(C::Pts, 2), c.pts);
    EXPECT_EQ(cell(C::Mul, 2), c.mul);
    EXPECT_EQ(s.log.Qso_valides, c.valid);
    EXPECT_EQ(row(), 3);
    EXPECT_NE(work_file_on_disk().find("\r\nQ1ABC\r\n599\r\nCY\r\nABC\r\n33\r\n"),
              std::string::npos);
  }
}

TEST_F(Entry, DeferredCompletion) {
  const struct Case {
    const char* name;
    bool first;          // the first contact of the log
    const char* day;     // set by the program (Enter's guess, Space's copy)
    const char* typed;   // typed by the operator, or nullptr
    const char* time;
    bool completes;
    const char* day_after;
  } cases[] = {
      {"first keeps its day", true, "2", nullptr, "21:15", true, "2"},
      {"day of the contact above", false, "2", nullptr, "21:15", true, "1"},
      {"typed day kept", false, "", "2", "21:15", true, "2"},
      {"typed day erased", false, "", "2\b", "21:15", true, "1"},
      {"empty time", false, "1", nullptr, "", false, "1"},
      {"impossible time", false, "1", nullptr, "25:10", false, "1"},
      {"incomplete time", false, "1", nullptr, "10:2", false, "1"},
      {"incomplete time, blank kept", false, "1", nullptr, "10:2 ", false, "1"},
      {"midnight is a time", false, "1", nullptr, "00:00", true, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.first)
      log({});
    else
      log({{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"}});
    s.log.Temps_reel = false;
    const int r = entry_row();
    set(C::Day, r, c.day);
    set(C::Time, r, c.time);
    if (c.typed) {
      at(C::Day, r);
      type(c.typed);
    }
    set(C::Call, r, "G4XX");
    set(C::Name, r, "ED");
    set(C::Club, r, "NM");
    at(C::Name, r);
    enter();
    EXPECT_EQ(cell(C::Day, r), c.day_after);
    if (c.completes) {
      EXPECT_EQ(s.Grille.rowCount(), r + 2);
      EXPECT_EQ(cell(C::Time, r), c.time);  // no stamp in deferred entry
      EXPECT_EQ(row(), r + 1);
      EXPECT_TRUE(text_file::exists(s.files.Chemin_fichier));
    } else {
      EXPECT_EQ(s.Grille.rowCount(), r + 1);
      EXPECT_EQ(row(), r);
      EXPECT_EQ(col(), C::Time);
    }
  }
}

// Real-time entry with no clock tick between contacts: Enter dates a contact whose entry
// row has no day yet, and the new entry row is dated at once, so a duplicate typed
// straight after is found by its date.
TEST_F(Entry, RealTimeContactsAreDatedAtEnterWithoutAClockTick) {
  log({});
  clock.time = LocalTime{Date{2026, 12, 7}, 0, 2, 30};
  type("f6xy\rjo\rabc\r12\r");
  EXPECT_EQ(cell(C::Day, 1), "07/12/2026");
  EXPECT_EQ(cell(C::Time, 1), "00:02");
  ASSERT_EQ(entry_row(), 2);
  EXPECT_EQ(cell(C::Day, 2), "07/12/2026");
  EXPECT_EQ(cell(C::Time, 2), "00:02");
  type("f6xy\r");
  EXPECT_EQ(cell(C::Day, 2), "07/12/2026");
  EXPECT_EQ(cell(C::Mul, 2), "*DUPE*");
  EXPECT_EQ(cell(C::Pts, 2), "0");
  EXPECT_EQ(entry_row(), 3);
}

// The call is checked with a guessed day ("1" while day 2 has no date) and the contact is
// then logged with the day above: its mark and points are those of the day it is logged
// with, the same as a full recomputation gives.
TEST_F(Entry, DeferredContactIsCheckedForTheDayItIsLoggedWith) {
  const struct Case {
    const char* call;
    bool duplicate;
  } cases[] = {{"F6AA", false},   // worked on day 1 only: new on day 2
               {"DL1BB", true}};  // already worked on day 2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    log({{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"}, {"2", "DL1BB", "BO", "NM", "", "2", ""}});
    s.log.Temps_reel = false;
    s.log.Date_jour2.clear();
    const int r = entry_row();
    set(C::Time, r, "21:15");
    at(C::Call, r);
    type(c.call);
    enter();  // the name and club come from the earlier contact: the contact is complete
    ASSERT_EQ(s.Grille.rowCount(), r + 2);
    EXPECT_EQ(cell(C::Day, r), "2");
    EXPECT_EQ(cell(C::Mul, r).find("DUPE") != std::string::npos, c.duplicate);
    EXPECT_EQ(cell(C::Pts, r) == "0", c.duplicate);
    const std::string points = cell(C::Pts, r), mark = cell(C::Mul, r);
    Recalcul_complet(s, view);
    EXPECT_EQ(cell(C::Pts, r), points);
    EXPECT_EQ(cell(C::Mul, r), mark);
  }
}

TEST_F(Entry, DeferredEntryTypedFieldByField) {
  log({{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"}});
  s.log.Temps_reel = false;
  set(C::Time, 1, "20:00");
  // Enter after each field.
  type("f6xy\rjo\rabc\r12\r");
  EXPECT_EQ(cell(C::Day, 2), "1");
  EXPECT_EQ(cell(C::Club, 2), "ABC");
  EXPECT_EQ(col(), C::Time);  // no time yet
  type_time("2115");
  EXPECT_EQ(cell(C::Time, 2), "21:15");
  EXPECT_EQ(col(), C::Call);
  enter();
  ASSERT_EQ(s.Grille.rowCount(), 4);
  EXPECT_EQ(row(), 3);
  EXPECT_TRUE(view.errors.empty());

  // Space between the fields, Tab from the number to the day, Space to the time.
  type("g4xx al nm ");
  EXPECT_EQ(col(), C::ClubNr);
  EXPECT_TRUE(down(GridKey::Tab));
  EXPECT_EQ(col(), C::Day);
  EXPECT_EQ(cell(C::Day, 3), "06/12/2026");  // Space after the call dated it
  type_over("2 ");
  EXPECT_EQ(cell(C::Time, 3), "21:15");  // the time above, to be typed over
  EXPECT_EQ(col(), C::Time);
  type_time("2330");
  EXPECT_EQ(col(), C::Call);
  enter();
  ASSERT_EQ(s.Grille.rowCount(), 5);
  EXPECT_EQ(cell(C::Day, 3), "2");  // as typed
  EXPECT_EQ(cell(C::Time, 3), "23:30");
  EXPECT_EQ(cell(C::Mul, 3), "");
  EXPECT_TRUE(view.errors.empty());
  EXPECT_NE(work_file_on_disk().find("\r\n2\r\n23:30\r\n3\r\nG4XX\r\n"), std::string::npos);
}

TEST_F(Entry, DayNumberChecksWhileTyping) {
  const struct Case {
    int row;
    const char* above;
    const char* keys;
    std::vector<std::string> boxes;
  } cases[] = {
      {2, "1", "3", {kDayBox}},
      {2, "1", "12", {kDayBox}},  // every keystroke is checked: "1" passes, "12" does not
      {2, "2", "1", {kEarlierDayBox}},
      {2, "1", "2", {}},
      {2, "1", "1", {}},
      {2, "06/12/2026", "1", {}},
      {1, "", " ", {kDayBox}},  // a blank typed into row 1's day
      {1, "", "1", {}},
  };
  for (const Case& c : cases) {
    if (c.row == 1)
      log({});
    else
      log({{c.above, "F6AA", "AL", "ABC", "1", "1", " ABC"}});
    s.log.Temps_reel = false;
    view.errors.clear();
    view.beeps = 0;
    at(C::Day, c.row);
    type(c.keys);
    SCOPED_TRACE(testing::Message() << c.above << " / " << c.keys);
    EXPECT_EQ(view.errors, c.boxes);
    EXPECT_EQ(view.beeps, static_cast<int>(c.boxes.size()));
    EXPECT_EQ(cell(C::Day, c.row), c.keys);  // the text stays as typed
    EXPECT_EQ(col(), C::Day);
  }
}

TEST_F(Entry, TimeChecksOnceTheTimeIsComplete) {
  const struct Case {
    const char* prev_day;
    const char* prev_time;
    const char* day;
    const char* digits;
    const char* box;  // nullptr: none
    int col;
  } cases[] = {
      {"1", "21:00", "1", "2510", kInvalidTimeBox, C::Time},
      {"1", "21:00", "1", "2160", kInvalidTimeBox, C::Time},
      {"06/12/2026", "21:50", "07/12/2026", "0010", nullptr, C::Call},  // midnight passed
      {"06/12/2026", "21:50", "06/12/2026", "0010", kEarlierTimeBox, C::Time},
      {"1", "23:50", "2", "0010", kEarlierTimeBox, C::Time},  // day numbers are no dates
      {"1", "21:15", "1", "2115", nullptr, C::Call},           // an equal time is fine
      {"1", "21:16", "1", "2115", kEarlierTimeBox, C::Time},
      {"1", "21:14", "1", "2115", nullptr, C::Call},
      {"1", "", "1", "2115", nullptr, C::Call},  // nothing above to compare with
      {"1", "21:00", "1", "211", nullptr, C::Time},  // incomplete: not checked yet
  };
  for (const Case& c : cases) {
    log({{c.prev_day, "F6AA", "AL", "ABC", "1", "1", " ABC"}});
    set(C::Time, 1, c.prev_time);
    set(C::Day, 2, c.day);
    s.log.Temps_reel = false;
    view.errors.clear();
    view.beeps = 0;
    at(C::Time, 2);
    CursorTrail trail;
    s.Grille.setObserver(&trail);
    type_time(c.digits);
    s.Grille.setObserver(nullptr);
    SCOPED_TRACE(testing::Message() << c.prev_day << " " << c.prev_time << " / " << c.day
                                    << " " << c.digits);
    std::vector<std::string> boxes;
    if (c.box) boxes.push_back(c.box);
    EXPECT_EQ(view.errors, boxes);
    EXPECT_EQ(view.beeps, static_cast<int>(boxes.size()));
    EXPECT_EQ(col(), c.col);
    EXPECT_EQ(row(), 2);
    // After the order box the cursor leaves for the call and comes straight back.
    if (c.box == kEarlierTimeBox) {
      EXPECT_EQ(trail.cols, (std::vector<int>{C::Call, C::Time}));
    }
    std::string digits = c.digits;
    if (digits.size() == 4) {
      EXPECT_EQ(cell(C::Time, 2), digits.substr(0, 2) + ":" + digits.substr(2));
    }
  }
}

TEST_F(Entry, TimeOfTheFirstRowHasNothingToFollow) {
  log({});
  s.log.Temps_reel = false;
  at(C::Time, 1);
  type_time("0005");
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(col(), C::Call);
}

TEST_F(Entry, ReadTimeOfDay) {
  const struct Case {
    const char* text;
    int minutes;
  } cases[] = {{"21:15", 1275}, {"00:00", 0},  {"23:59", 1439}, {"9:05", 545},
               {"21:15:30", 1275}, {"24:00", -1}, {"21:60", -1},   {"", -1},
               {"  :  ", -1},   {"21:1 ", 1261}, {"2115", -1},   {"-1:10", -1},
               {"+1:10", -1},   {"21:15:60", -1}, {"1", -1}};
  for (const Case& c : cases) EXPECT_EQ(read_time_of_day(c.text), c.minutes) << c.text;
}

TEST_F(Entry, TabShiftTabAndDownArrow) {
  // Rows 1 to 4 are contacts, row 5 the entry row.
  const struct Case {
    bool real_time;
    int col;
    int row;
    GridKey key;
    bool used;
    int col_after;
    int row_after;
  } cases[] = {
      {false, C::ClubNr, 5, GridKey::Tab, true, C::Day, 5},  // day and time follow the exchange
      {false, C::ClubNr, 2, GridKey::Tab, true, C::Day, 2},
      {true, C::ClubNr, 5, GridKey::Tab, false, C::ClubNr, 5},  // the grid moves on to column 8
      {true, C::ClubNr, 2, GridKey::Tab, true, C::Day, 2},  // a contact inserted in real time
      {false, C::Name, 5, GridKey::Tab, false, C::Name, 5},
      {true, C::Time, 2, GridKey::Tab, true, C::Call, 2},  // past the QSO number
      {false, C::Time, 5, GridKey::Tab, true, C::Call, 5},
      {true, C::Call, 2, GridKey::BackTab, true, C::Time, 2},
      {false, C::Call, 5, GridKey::BackTab, true, C::Time, 5},
      {true, C::Call, 5, GridKey::BackTab, true, C::Call, 5},  // the clock's time is not typed
      {true, C::Name, 5, GridKey::BackTab, true, C::Rst, 5},
      {true, C::Time, 3, GridKey::BackTab, true, C::Day, 3},
      {true, C::Day, 3, GridKey::BackTab, true, C::Day, 3},
      {true, C::Call, 5, GridKey::Down, true, C::Call, 5},  // stays on the entry row
      {true, C::Call, 2, GridKey::Down, false, C::Call, 2},
      {true, C::Time, 3, GridKey::Down, false, C::Time, 3},
      // Down from the last contact's time: the entry row's call, not the clock's time.
      {true, C::Time, 4, GridKey::Down, true, C::Call, 5},
      {false, C::Time, 4, GridKey::Down, false, C::Time, 4},
      {true, C::Call, 5, GridKey::Other, false, C::Call, 5},
  };
  for (const Case& c : cases) {
    log(kFour);
    s.log.Temps_reel = c.real_time;
    at(c.col, c.row);
    EXPECT_EQ(down(c.key), c.used) << c.col << " " << c.row;
    EXPECT_EQ(col(), c.col_after) << c.col << " " << c.row;
    EXPECT_EQ(row(), c.row_after) << c.col << " " << c.row;
    EXPECT_EQ(s.Grille.rowCount(), 6);
  }
}

TEST_F(Entry, WipeEmptiesTheExchangeOfTheCurrentRow) {
  const struct Case {
    GridKey key;
    int row;
    bool modified;  // a logged contact wiped is a change to save
    const char* score;  // and the log is counted again without it
  } cases[] = {{GridKey::F11, 2, true, "13 pts  x  2 multis  = 26"},
               {GridKey::AltW, 3, true, "10 pts  x  1 multis  = 10"},
               {GridKey::F11, 5, false, "10 pts  x  2 multis  = 20"}};
  for (const Case& c : cases) {
    log(kFour);
    QsoTable& g = s.Grille;
    g.setCell(C::Day, 5, "1");
    g.setCell(C::Time, 5, "21:30");
    g.setCell(C::Rst, 5, "579");
    g.setCell(C::Call, 5, "Q1ABC");
    g.setCell(C::Name, 5, "X");
    s.display.StaticText2 = "10 pts  x  2 multis  = 20";
    s.display.Calls_Partiels = {"Q1"};
    s.log.Modifie = false;
    const QsoTable before = g;
    at(C::Name, c.row);
    EXPECT_TRUE(down(c.key));
    SCOPED_TRACE(c.row);
    for (int k = 0; k < g.colCount(); ++k) {
      bool wiped = k == C::Call || k == C::Name || k == C::Club || k == C::ClubNr ||
                   k == C::Pts || k == C::Mul;
      EXPECT_EQ(g.cell(k, c.row), wiped ? "" : before.cell(k, c.row)) << k;
    }
    EXPECT_EQ(g.cell(C::Call, 1), "F6AA");  // other rows untouched
    EXPECT_EQ(col(), C::Call);
    EXPECT_EQ(row(), c.row);
    EXPECT_EQ(s.log.Modifie, c.modified);
    EXPECT_EQ(s.display.StaticText2, c.score);
    EXPECT_TRUE(s.display.Calls_Partiels.empty());
  }
}

TEST_F(Entry, OnlyTheTimeColumnHasAMask) {
  const struct Case {
    int col;
    int row;
    const char* mask;
  } cases[] = {{C::Time, 1, "00:00;1;_"}, {C::Time, 7, "00:00;1;_"}, {C::Time, 0, ""},
               {C::Day, 1, ""},           {C::Call, 3, ""},           {C::Mul, 2, ""}};
  for (const Case& c : cases) EXPECT_EQ(GrilleGetEditMask(c.col, c.row), c.mask) << c.col;
}

TEST_F(Entry, EditTextIsWrittenAndChecksFollowTheCurrentColumn) {
  log(kFour);
  s.log.Temps_reel = false;
  at(C::Call, 5);
  GrilleSetEditText(s, view, C::Day, 5, "7");  // the cursor is elsewhere: no day check
  EXPECT_EQ(cell(C::Day, 5), "7");
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_TRUE(view.errors.empty());
  at(C::Day, 5);
  GrilleSetEditText(s, view, C::Day, 5, "");  // an emptied day is not checked
  EXPECT_TRUE(view.errors.empty());
}

}  // namespace
