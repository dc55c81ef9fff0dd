/*
 * Tests the duplicate check Controle_doublon, the club key Cle_saisie and the club check
 * validite_club, using the ScoringTest fixture's session s. Each case loads a small log with
 * set_log, places the grid cursor and then reads back cells and the status text Statictext1. A
 * duplicate is the same call with the same day text, and only rows above the current row are
 * searched.
 */
#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "scoring_fixture.h"

namespace {

using Checks = ScoringTest;

// Q1ABC worked on day "1" in row 3; row 7 is the entry row.
std::vector<Contact> log_with_q1abc(const std::string& entry_day) {
  // Each contact is day, call, name, club, club number, points and mark. set_log puts index 0 in
  // row 1, so Q1ABC sits in row 3 on day "1" and in row 4 on day "2".
  return {{"1", "F6AA", "Al", "ABC", "1", "1", " ABC"},
          {"1", "DL1BB", "Bo", "NM", "2", "2", ""},
          {"1", "Q1ABC", "Cy", "EA-QRP", "33", "5", " EA-QRP"},
          {"2", "Q1ABC", "Cyril", "XYZ*", "34", "5", ""},
          {"1", "W1CC", "Di", "NM", "4", "5", ""},
          {"1", "F6DD", "Ed", "ABC", "5", "1", ""},
          {entry_day, "Q1ABC", "typed", "typed", "typed", "", " OLD"}};
}

// Controle_doublon returns true for a fresh contact. With day "1" it matches row 3, copies
// Cy/EA-QRP/33, sets points "0" and the mark *DUPE*, and reports row 3. With day "3" there is no
// match: name, club and number still come from row 4, the latest Q1ABC, and the " OLD" mark is
// cleared.
TEST_F(Checks, DuplicateIsTheSameCallOnTheSameDayText) {
  const struct Case {
    const char* day;
    bool fresh;
    const char* name;  // copied from the duplicated contact, or the latest with the call
    const char* club;
    const char* nr;
    const char* pts;
    const char* mul;
    const char* status;
  } cases[] = {
      {"1", false, "Cy", "EA-QRP", "33", "0", "*DUPE*", "Q1ABC = DUPE nr 3"},
      {"2", false, "Cyril", "XYZ*", "34", "0", "*DUPE*", "Q1ABC = DUPE nr 4"},
      {"3", true, "Cyril", "XYZ*", "34", "", "", "before"},
      {"06/12/2026", true, "Cyril", "XYZ*", "34", "", "", "before"},  // a date is not day "1"
  };
  for (const Case& c : cases) {
    set_log(s, log_with_q1abc(c.day));
    s.Grille.setCurrent(QsoTable::Call, 7);
    s.display.Statictext1 = "before";
    EXPECT_EQ(Controle_doublon(s, "Q1ABC", c.day), c.fresh) << c.day;
    EXPECT_EQ(cell(QsoTable::Name, 7), c.name) << c.day;
    EXPECT_EQ(cell(QsoTable::Club, 7), c.club) << c.day;
    EXPECT_EQ(cell(QsoTable::ClubNr, 7), c.nr) << c.day;
    EXPECT_EQ(cell(QsoTable::Pts, 7), c.pts) << c.day;
    EXPECT_EQ(cell(QsoTable::Mul, 7), c.mul) << c.day;
    EXPECT_EQ(s.display.Statictext1, c.status) << c.day;
  }
}

// Row 6 is a duplicate of row 3 but is not the entry row, so it gets its mark and zero points
// while the status text keeps "before".
TEST_F(Checks, DuplicateAboveTheEntryRowIsMarkedSilently) {
  std::vector<Contact> rows = log_with_q1abc("2");
  rows[5] = {"1", "Q1ABC", "x", "x", "x", "5", " ABC"};
  set_log(s, rows);
  s.Grille.setCurrent(QsoTable::Call, 6);
  s.display.Statictext1 = "before";
  EXPECT_FALSE(Controle_doublon(s, "Q1ABC", "1"));
  EXPECT_EQ(cell(QsoTable::Mul, 6), "*DUPE*");
  EXPECT_EQ(cell(QsoTable::Pts, 6), "0");
  EXPECT_EQ(s.display.Statictext1, "before");
  // Only earlier rows count: the first of the pair stays as it was.
  s.Grille.setCurrent(QsoTable::Call, 3);
  EXPECT_TRUE(Controle_doublon(s, "Q1ABC", "1"));
  EXPECT_EQ(cell(QsoTable::Pts, 3), "5");
}

// Two empty calls on day "1" still match. The status line then starts with the empty call, giving
// " = DUPE nr 1".
TEST_F(Checks, EmptyCallsOnOneDayAreDuplicates) {
  set_log(s, {{"1", "", "n", "c", "9", "", ""}, {"1", "", "", "", "", "", ""}});
  s.Grille.setCurrent(QsoTable::Call, 2);
  EXPECT_FALSE(Controle_doublon(s, "", "1"));
  EXPECT_EQ(cell(QsoTable::Name, 2), "n");
  EXPECT_EQ(s.display.Statictext1, " = DUPE nr 1");
}

// Only A–Z and 0–9 from the first 12 characters are kept, then at most 10 of them. For example,
// "12-34567890123" reads "12-345678901", keeps 11 digits and is cut to "1234567890".
TEST(CleSaisie, KeepsCapitalsAndDigitsOfTwelveCharacters) {
  const struct Case {
    const char* typed;
    const char* key;
  } cases[] = {
      {"AB-C*", "ABC"},          {"A B.C", "ABC"},        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJ"},
      {"12-34567890123", "1234567890"}, {"\xC9TE", "TE"}, {"ab-c", ""},
      {"------------ABC", ""},  // only the first 12 characters are read
  };
  for (const Case& c : cases) EXPECT_EQ(Cle_saisie(c.typed), c.key) << c.typed;
}

// A key found in the reference list replaces the typed club with the list's spelling and shows "
// Valid Club "; an unknown key gets '*' appended. "LONGCLUB10XYZ" keys to "LONGCLUB10" and
// matches. A *DUPE* row leaves a known club as typed, but an unknown one is still starred.
TEST_F(Checks, ClubCheckWritesTheListNameOrAStar) {
  const struct Case {
    const char* typed;
    const char* mul;
    const char* club_after;
    const char* status;
  } cases[] = {
      {"AB-C", "", "ABC", " Valid Club "},
      {" ABC ", "", "ABC", " Valid Club "},
      {"EAQRP", "", "EA-QRP", " Valid Club "},
      {"LONGCLUB10XYZ", "", "LONGCLUB10", " Valid Club "},
      {"XYZ", "", "XYZ*", " Unknown KOVA CLUB..! "},
      {"XYZ*", "", "XYZ**", " Unknown KOVA CLUB..! "},
      {"GQRP", "", "GQRP*", " Unknown KOVA CLUB..! "},  // a list line with a blank never matches
      {"ab-c", "", "ab-c*", " Unknown KOVA CLUB..! "},
      {"", "", "*", " Unknown KOVA CLUB..! "},  // not even the list's blank line
      {"NM", "", "NM", "before"},
      {" NM ", "", " NM ", "before"},
      {"AB-C", "*DUPE*", "AB-C", "before"},
      {"XYZ", "*DUPE*", "XYZ*", " Unknown KOVA CLUB..! "},
      {"DUPE-X", " DUPEX", "DUPEX", " Valid Club "},  // a multiplier mark is no duplicate
  };
  for (const Case& c : cases) {
    // Row 2 is an empty entry row below the contact being checked.
    set_log(s, {{"1", "F6AA", "", c.typed, "", "", c.mul}, {"1", "", "", "", "", "", ""}});
    s.display.Statictext1 = "before";
    validite_club(s, cell(QsoTable::Club, 1), 1);
    EXPECT_EQ(cell(QsoTable::Club, 1), c.club_after) << c.typed;
    EXPECT_EQ(s.display.Statictext1, c.status) << c.typed;
  }
}

}  // namespace
