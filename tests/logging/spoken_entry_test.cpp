/*
 * Tests the sentences said after each Enter in the entry row. After each Enter, s.display.spoken
 * holds what the program filled in: call, history data, country, points, and the score once a
 * contact is logged. The sentence follows s.station.langue, and spoken_count grows each time so a
 * repeated sentence still counts as new. Also tests the spoken names of grid columns and rows, and
 * the spoken list of partial matches.
 */
#include "logging/spoken_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_fixture.h"

namespace {

using C = QsoTable::Column;
// The day given to the entry row, so the F6AAA contact counts as worked today.
const char* const kToday = "06/12/2026";

// A log of one contact (F6AAA of club ABC today, G3XYZ of another day), a call history,
// and the entry row dated today.
struct SpokenEntry : EntryTest {
  // The history feeds name, club and number for F5ABC and G3XYZ.
  void SetUp() override {
    EntryTest::SetUp();
    s.refs.aides.history = {{"F5ABC", {"PIERRE", "ABC", "12"}},
                            {"G3XYZ", {"JOHN", "ZZCLUB", "7"}}};
    reset();
  }
  // Relogs the two contacts and redates the entry row, so each case starts from the same log.
  void reset() {
    log({{kToday, "F6AAA", "PAUL", "ABC", "1", "1", ""},
         {"05/12/2026", "G4OLD", "ANN", "G QRP", "4", "2", ""}});
    set(C::Day, entry_row(), kToday);
  }
};

// One case: a language, the keys typed, and the last sentence expected.
struct AfterKeys {
  const char* what;
  int langue;
  const char* keys;  // typed into the entry row's call cell, each "\r" an Enter
  const char* spoken;
};

// Score traces: G4OLD gives 1+2+2 = 5 points and 3 multipliers (ABC today, G QRP on each day), so
// 15. A duplicate gives 1+2+0 = 3 points with 2 multipliers, so 6. K1ABC of ABC gives 1+2+5 = 8
// points with 2 multipliers, so 16.
const AfterKeys kAfterKeys[] = {
    {"a new call: its country and points", 2, "K1ABC\r",
     "K1ABC, United States of America, 5 points"},
    {"history fill of name, club and number", 2, "F5ABC\r",
     "F5ABC, name PIERRE, club ABC, number 12, from the call history, France, 1 point"},
    {"history fill in French", 1, "F5ABC\r",
     "F5ABC, nom PIERRE, club ABC, num\xE9ro 12, repris de l'historique, France, 1 point"},
    {"history club the club list lacks", 2, "G3XYZ\r",
     "G3XYZ, name JOHN, number 7, from the call history, unknown club ZZCLUB, England, 2 "
     "points"},
    {"a station of another day: name, club and number from the log, the contact logged", 2, "G4OLD\r",
     "G4OLD, name ANN, club G QRP, number 4, England, 2 points. score 15: 5 points, 3 "
     "multipliers"},
    {"duplicate, then the score of the logged contact", 2, "F6AAA\r",
     "F6AAA, DUPE, 0 points. score 6: 3 points, 2 multipliers"},
    {"duplicate in German", 3, "F6AAA\r", "F6AAA, DOPPELT, 0 Punkte. Ergebnis 6: 3 Punkte, 2 "
     "Multiplikatoren"},
    {"duplicate in French counts 0 as one", 1, "F6AAA\r",
     "F6AAA, DOUBLON, 0 point. score 6 : 3 points, 2 multiplicateurs"},
    {"duplicate in Hungarian", 5, "F6AAA\r",
     "F6AAA, DUPLIK\xC1LT, 0 pont. eredm\xE9ny 6: 3 pont, 2 szorz\xF3"},
    {"an unknown club typed", 2, "K1ABC\rJOHN\rNOSUCH\r", "unknown club NOSUCH"},
    {"a contact completed: the score", 4, "K1ABC\rJOHN\rABC\r7\r",
     "score 16: 8 punten, 2 multipliers"},
};

// Each case relogs, sets the language, and checks the last sentence and that a new one was said.
TEST_F(SpokenEntry, EachEnterSaysWhatTheProgramFilledIn) {
  for (const AfterKeys& c : kAfterKeys) {
    SCOPED_TRACE(c.what);
    reset();
    s.station.langue = c.langue;
    const unsigned before = s.display.spoken_count;
    type(c.keys);
    EXPECT_EQ(s.display.spoken, c.spoken);
    EXPECT_GT(s.display.spoken_count, before);
  }
}

// With the fixture's language the sentence is French; saying the same duplicate again still raises
// spoken_count.
TEST_F(SpokenEntry, TheSameDuplicateTwiceIsSaidTwice) {
  type("F6AAA\r");
  const unsigned first = s.display.spoken_count;
  type("F6AAA\r");
  EXPECT_EQ(s.display.spoken.substr(0, 17), "F6AAA, DOUBLON, 0");
  EXPECT_GT(s.display.spoken_count, first);
}

// The DUPE status outlasts the logging, and the cursor is already back on the entry row; the next
// key typed clears it.
TEST_F(SpokenEntry, TheDuplicateMessageStaysUntilTheNextCallIsTyped) {
  type("F6AAA\r");
  const std::string dupe = s.display.Statictext1;
  EXPECT_NE(dupe.find("DUPE"), std::string::npos);
  EXPECT_EQ(row(), entry_row());  // logged: the cursor waits on the next call
  type("K");
  EXPECT_EQ(s.display.Statictext1.find("DUPE"), std::string::npos);
}

// Column 10 is past the grid and gives an empty name. Every real column has a name in languages 1
// to 5, and a row is "QSO" plus its number in all of them.
TEST_F(SpokenEntry, ColumnsAndRowsAreSpokenInEveryLanguage) {
  const struct {
    int langue;
    int column;
    const char* name;
  } cases[] = {{1, C::Call, "Indicatif"}, {2, C::Call, "Call"}, {2, C::ClubNr, "Club number"},
               {3, C::Name, "Name"},      {4, C::Time, "Tijd"}, {5, C::Club, "Klub"},
               {0, C::Pts, "Points"},     {2, 10, ""}};
  for (const auto& c : cases) EXPECT_EQ(spoken_column(c.langue, c.column), c.name);
  for (int langue = 1; langue <= 5; ++langue) {
    EXPECT_EQ(spoken_row(langue, "12"), "QSO 12");
    for (int col = 0; col < QsoTable::kColumns; ++col)
      EXPECT_FALSE(spoken_column(langue, col).empty()) << langue << " " << col;
  }
}

// The spoken list takes the calls shown in the strip for "F5AB".
TEST_F(SpokenEntry, PartialMatchesAreListed) {
  s.refs.aides.master.add("F5ABC");
  s.refs.aides.master.add("F5ABD");
  s.station.langue = 2;
  type("F5AB");
  EXPECT_EQ(spoken_matches(s), "matches: F5ABC, F5ABD");
}

}  // namespace
