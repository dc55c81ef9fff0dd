// A day number and the date it stands for are one contest day everywhere, and the score
// shown is always what a count of the log's cells as they stand gives.
#include <random>

#include "refdata/call_sign.h"
#include "logging/row_editing.h"
#include "logging/score.h"
#include "entry_fixture.h"
#include "model/contest_calendar.h"
#include "session/work_file.h"
#include "shell/work_file_load.h"

namespace {

using C = QsoTable::Column;

TEST(ContestCalendar, ReadsDayNumbersAndDatesAsOneCalendar) {
  const struct Case {
    const char* day1;
    const char* day2;
    const char* cell;
    const char* key;
  } cases[] = {
      {"05/12/2026", "06/12/2026", "1", "05/12/2026"},
      {"05/12/2026", "06/12/2026", " 2 ", "06/12/2026"},
      {"05/12/2026", "", "2", "06/12/2026"},            // day 2 unknown: the day after day 1
      {"31/12/2026", "", "2", "01/01/2027"},
      {"05/12/2026", "06/12/2026", "05/12/26", "05/12/2026"},  // two-digit year
      {"05/12/2026", "06/12/2026", "5/12/2026", "05/12/2026"},
      {"", "", "1", "1"},                                // no dates: the number stands alone
      {"", "", "06/12/2026", "06/12/2026"},
      {"05/12/2026", "06/12/2026", "3", "3"},
      {"05/12/2026", "06/12/2026", "31/02/2026", "31/02/2026"},  // not a date
      {"05/12/2026", "06/12/2026", " 06/12/2026\t", "06/12/2026"},
      {"05/12/2026", "", "6/12/26", "06/12/2026"},
      {"05/12/2026", "06/12/2026", "07/12/2026", "07/12/2026"},
      {"", "06/12/2026", "2", "06/12/2026"},              // day 1 unknown, day 2 known
      {"", "06/12/2026", "1", "1"},
      {"31/12/9999", "", "2", "01/01/10000"},            // past the years a cell can name
      {"31/12/9999", "", "01/01/10000", "01/01/10000"},
  };
  for (const Case& c : cases) {
    const ContestCalendar calendar(c.day1, c.day2);
    EXPECT_EQ(calendar.day_key(c.cell), c.key) << c.day1 << " " << c.cell;
  }
  EXPECT_FALSE(ContestCalendar("", "").date_of("1").has_value());
  EXPECT_EQ(ContestCalendar("05/12/2026", "").date_of("2"), (Date{2026, 12, 6}));
}

TEST(CallSign, NormalisedAndShapeChecked) {
  EXPECT_EQ(normalised_call(" f5 aaa\t"), "F5AAA");
  EXPECT_EQ(normalised_call("\"on4abc/p\""), "ON4ABC/P");
  EXPECT_EQ(normalised_call("'g3xyz'"), "G3XYZ");
  const struct Case {
    const char* call;
    bool plausible;
  } cases[] = {
      {"F5AAA", true},     {"OE1ABC", true},    {"9A1A", true},       {"4X1ZZ", true},
      {"3DA0ABC", true},   {"A61AB", true},     {"2E0ABC", true},     {"TM160KOVA", true},
      {"F/ON4ABC/P", true}, {"F/ON4ABCDEFG/P", true}, {"G3XX/QRP", true}, {"EA8/DL1XY", true},
      {"0937OE1ABC", false}, {"F5", false},     {"ABC", false},       {"12345", false},
      {"F5AAA/", false},   {"/F5AAA", false},   {"F5A-A", false},     {"F/G/H/F5AAA", false},
      {"F5AAA/TOOLONG", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plausible_call(c.call), c.plausible) << c.call;
}

struct OneCalendar : EntryTest {
  void SetUp() override {
    EntryTest::SetUp();
    s.station.indicatif = "F6XYZ";  // a French station, as its country says
    s.log.Date_jour1 = "06/12/2026";
    s.log.Date_jour2 = "07/12/2026";
    clock.time = {Date{2026, 12, 6}, 21, 34, 5};
  }
  // F5AAA (club ABC) completed on the entry row, in real time (today, 06/12/2026) or in
  // deferred entry with the day typed.
  void complete_f5aaa(const std::string& typed_day) {
    const int r = entry_row();
    if (typed_day.empty()) {
      s.log.Temps_reel = true;
      at(C::Call, r);
    } else {
      s.log.Temps_reel = false;
      at(C::Day, r);
      type_over(typed_day);
      at(C::Time, r);
      type_time("2200");
      at(C::Call, r);
    }
    type("f5aaa");
    enter();
    if (cell(C::Name, r).empty()) type("al abc 1");
    if (row() == r) enter();
    ASSERT_EQ(entry_row(), r + 1) << s.display.Statictext1;
  }
};

TEST_F(OneCalendar, TheSameStationTwiceOnOneDayIsOneContactWhateverTheDayForm) {
  const struct Case {
    const char* first;  // "" real time (today), else the day typed in deferred entry
    const char* second;
    bool duplicate;
  } cases[] = {
      {"1", "", true}, {"", "1", true}, {"1", "1", true}, {"", "", true},
      {"2", "", false}, {"", "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("first '") + c.first + "' second '" + c.second + "'");
    log({});
    complete_f5aaa(c.first);
    complete_f5aaa(c.second);
    EXPECT_EQ(cell(C::Mul, 2) == "*DUPE*", c.duplicate);
    // One club a day: ABC counts once when both are on 06/12, once a day otherwise.
    EXPECT_EQ(s.log.Total_multis, c.duplicate ? 1 : 2);
    const std::string typed = s.display.StaticText2;
    // The log loaded again counts the same.
    Session loaded(clock);
    load_scoring_references(loaded);
    loaded.station = s.station;
    ScriptedView load_view;
    load_work_file(loaded, load_view, s.files.Chemin_fichier);
    EXPECT_EQ(loaded.display.StaticText2, typed);
    EXPECT_EQ(loaded.Grille.cell(C::Mul, 2), cell(C::Mul, 2));
  }
}

TEST_F(OneCalendar, AContactIsNotLoggedWithoutAReadableTime) {
  log({{"06/12/2026", "F6AA", "AL", "ABC", "1", "1", " ABC"}, {"06/12/2026", "DL1BB", "BO", "NM", "", "2", ""}});
  at(C::Call, 2);
  InsererClick(s, view);  // a forgotten contact above DL1BB
  ASSERT_EQ(row(), 2);
  set(C::Time, 2, "");
  type("g4xx jo nm");
  enter();
  EXPECT_EQ(col(), C::Time);  // waits on its time, saying why
  EXPECT_EQ(row(), 2);
  EXPECT_NE(s.display.Statictext1.find("QSO 2"), std::string::npos);
  type_time("2130");
  enter();
  EXPECT_EQ(row(), 3);
  EXPECT_EQ(cell(C::Time, 2), "21:30");
  EXPECT_EQ(cell(C::Day, 2), "06/12/2026");  // the day of the contact above
  EXPECT_EQ(cell(C::Pts, 2), "2");
}

TEST_F(OneCalendar, ATextThatIsNoCallIsFlaggedAndNotScored) {
  log({{"06/12/2026", "F6AA", "AL", "ABC", "1", "1", " ABC"}});
  type("0937oe1abc");
  enter();
  EXPECT_NE(s.display.Statictext1.find("0937OE1ABC"), std::string::npos);
  type("jo\rea-qrp\r3\r");
  ASSERT_EQ(entry_row(), 3);
  EXPECT_EQ(cell(C::Pts, 2), "");
  EXPECT_EQ(cell(C::Mul, 2), "");
  EXPECT_EQ(s.log.Total_multis, 1);
  EXPECT_NE(s.display.Statictext1.find("0937OE1ABC"), std::string::npos);
  // Corrected in its cell, it counts.
  at(C::Call, 2);
  GrilleSetEditText(s, view, C::Call, 2, "oe1abc ");
  EXPECT_TRUE(GrilleEditorClosed(s));
  EXPECT_EQ(cell(C::Call, 2), "OE1ABC");
  EXPECT_EQ(cell(C::Mul, 2), " EA-QRP");
  EXPECT_EQ(s.log.Total_multis, 2);
}

// A logged contact's time stays a real time: a time left unreadable in its cell gets back
// the one it had when the editor closes, and the status line says why.
TEST_F(OneCalendar, ALoggedContactKeepsARealTime) {
  const struct Case {
    const char* typed;  // the time editor's text as it closes
    const char* kept;
    bool told;
  } cases[] = {{"25:99", "21:00", true}, {"2 :  ", "21:00", true}, {"  :  ", "21:00", true},
               {"22:15", "22:15", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    log({{"06/12/2026", "F6AA", "AL", "ABC", "1", "1", " ABC"},
         {"06/12/2026", "G4BB", "BO", "ABC", "2", "2", ""}});
    s.display.Statictext1.clear();
    at(C::Time, 1);
    GrilleSetEditText(s, view, C::Time, 1, c.typed);
    GrilleEditorClosed(s);
    EXPECT_EQ(cell(C::Time, 1), c.kept);
    EXPECT_EQ(s.display.Statictext1 == s.textes.text(Txt::MsgTimeInvalid), c.told);
  }
}

TEST_F(OneCalendar, ALaterOkLeavesTheContestDatesOfALogWithContacts) {
  // What an OK on the start window does to the dates lives in the start window's test;
  // here the calendar itself: dates set once from the first day.
  LogFields fields;
  set_contest_dates(fields, Date{2026, 12, 5});
  EXPECT_EQ(fields.Date_jour1, "05/12/2026");
  EXPECT_EQ(fields.Date_jour2, "06/12/2026");
}

// A count of the cells as they stand, written the plain way: every contact against every
// earlier one.
std::string plain_score_line(const Session& s) {
  const QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  long long points = 0;
  int multis = 0;
  std::vector<std::pair<std::string, std::string>> clubs;
  for (int r = 1; r <= g.lastRow(); ++r) {
    const std::string call = g.cell(C::Call, r);
    if (call.empty()) continue;
    bool repeat = false;
    for (int k = 1; k < r; ++k)
      repeat = repeat || (g.cell(C::Call, k) == call &&
                          calendar.day_key(g.cell(C::Day, k)) == calendar.day_key(g.cell(C::Day, r)));
    if (repeat || !plausible_call(call)) continue;
    points += points_of_cell(points_of_call(s, call));
    const std::string club = g.cell(C::Club, r);
    if (club.empty() || club == "NM" || club.find('*') != std::string::npos) continue;
    const std::pair<std::string, std::string> pair{club, calendar.day_key(g.cell(C::Day, r))};
    if (std::find(clubs.begin(), clubs.end(), pair) != clubs.end()) continue;
    clubs.push_back(pair);
    ++multis;
  }
  return std::to_string(points) + " pts  x  " + std::to_string(multis) + " multis  = " +
         std::to_string(points * multis);
}

TEST_F(OneCalendar, TheShownScoreIsARecountAfterEveryStep) {
  std::mt19937 rng(2412);
  const char* const calls[] = {"f5aaa", "dl1bb", "g4xx", "q1kova", "oe1abc", "0937x"};
  const char* const clubs[] = {"abc", "ea-qrp", "nm", "g qrp", "xyz"};
  const char* const days[] = {"1", "2", "06/12/2026", "07/12/2026"};
  log({});
  int steps = 0;
  for (int step = 0; step < 400; ++step) {
    const int kind = static_cast<int>(rng() % 10);
    const int logged = entry_row() - 1;
    if (kind < 5 || logged < 2) {  // a contact typed on the entry row, in either mode
      s.log.Temps_reel = rng() % 2;
      const int r = entry_row();
      at(C::Call, r);
      down(GridKey::F11);  // whatever an unfinished contact left
      if (!s.log.Temps_reel) {
        at(C::Day, r);
        type_over(days[rng() % 4]);
        at(C::Time, r);
        type_time("2300");
      }
      at(C::Call, r);
      type(calls[rng() % 6]);
      enter();
      if (row() == r && col() == C::Name) type(std::string("op ") + clubs[rng() % 5] + " 4");
      for (int i = 0; i < 4 && row() == r; ++i) enter();
    } else if (kind < 7) {  // a forgotten contact inserted and typed, time included
      at(C::Call, 1 + static_cast<int>(rng() % logged));
      InsererClick(s, view);
      const int r = row();
      at(C::Time, r);
      type_time("2100");
      at(C::Call, r);
      type(std::string(calls[rng() % 6]) + " op " + clubs[rng() % 5] + " 5");
      enter();
      for (int i = 0; i < 4 && row() == r; ++i) enter();
    } else if (kind < 8) {  // a contact deleted
      at(C::Call, 1 + static_cast<int>(rng() % logged));
      view.ok_cancel_answers.push_back(true);
      SupprimerClick(s, view, row());
    } else if (kind < 9) {  // a logged club or day edited in its cell
      const int r = 1 + static_cast<int>(rng() % logged);
      const int col = rng() % 2 ? C::Club : C::Day;
      at(col, r);
      GrilleSetEditText(s, view, col, r, col == C::Club ? clubs[rng() % 5] : days[rng() % 4]);
      GrilleEditorClosed(s);
    } else {  // saved and loaded again
      Sauve_fichier(s, view, s.files.Chemin_fichier);
      load_work_file(s, view, s.files.Chemin_fichier);
    }
    GrilleEditorClosed(s);  // moving on closes the cell's editor
    ASSERT_EQ(s.display.StaticText2, plain_score_line(s)) << "step " << step << " kind " << kind;
    ++steps;
  }
  EXPECT_EQ(steps, 400);
}

}  // namespace
