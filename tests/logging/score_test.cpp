/*
 * Tests contact points, club multipliers and the score line on the small reference set.
 * Calcule_points scores the call in the cursor row and shows its entity, prefix and continent or a
 * not-found message. Calcule_multis marks the first contact of a club on a day, records club and
 * day pairs in Table_multis, and fills the clubs panel. Affiche_score sums the points and marks
 * already in the grid into 64-bit totals. CalculClick rescores every row, and a repeated call
 * takes the first contact's data.
 */
#include "logging/score.h"
#include "scoring_fixture.h"

namespace {

using Points = ScoringTest;
using Multis = ScoringTest;
using ScoreLine = ScoringTest;
using FullRecompute = ScoringTest;

// The status text shown when no entity is found for a call.
const char* const kNotFound = "DXCC non trouv\xE9";

// The own station is in F, Europe: 1 point in the own entity, 2 elsewhere in Europe, and 5 on
// another continent or for an unknown call. An official station gives 10, even inside the own
// entity. An empty call leaves the cell empty and the status unchanged.
TEST_F(Points, DependOnOfficialListEntityAndContinent) {
  const struct Case {
    const char* call;
    const char* pts;
    const char* status;
  } cases[] = {
      {"F6ABC", "1", "France / F / EU"},
      {"DL1ABC", "2", "Fed. Rep. of Germany / DL / EU"},
      {"W1ABC", "5", "United States of America / K / NA"},
      {"4X1AB", "5", "Israel / 4X / AS"},
      {"Q9ZZ", "5", kNotFound},
      {"Q1KOVA", "10", kNotFound},
      {"F5OFF", "10", "France / F / EU"},  // official even inside the own entity
      {"Q2KOVA", "5", kNotFound},          // listed with a trailing blank: never matches
      {"", "", "before"},
  };
  for (const Case& c : cases) {
    // A fresh two-row log each time; the "stale" points show that the cell is overwritten.
    set_log(s, {{"1", c.call, "", "", "", "stale", ""}, {"1", "", "", "", "", "", ""}});
    s.Grille.setCurrent(QsoTable::Call, 1);
    s.display.Statictext1 = "before";
    // The call comes from the argument; the result goes to the cursor's row, which is row 1.
    Calcule_points(s, c.call);
    EXPECT_EQ(cell(QsoTable::Pts, 1), c.pts) << c.call;
    EXPECT_EQ(s.display.Statictext1, c.status) << c.call;
  }
}

// With no own entity, an unknown call's empty prefix equals it and scores 1. F6ABC differs in
// entity, and no continent matches an empty one, so it scores 5. Once the entity is F, Q9ZZ no
// longer matches it.
TEST_F(Points, UnknownCallsWithoutOwnEntityOrContinent) {
  s.station.dxcc.clear();
  s.station.continent.clear();
  EXPECT_EQ(Points_contact(s, "Q9ZZ"), "1");  // empty prefix equals the empty own prefix
  EXPECT_EQ(Points_contact(s, "F6ABC"), "5");
  s.station.dxcc = "F";
  EXPECT_EQ(Points_contact(s, "Q9ZZ"), "5");  // no continent is never the own continent
}

// The first ABC on day 1 and the first on day 2 are each marked, and a later ABC on day 1 is not.
// NM, the starred XYZ* and the repeated LONGCLUBNAME get no mark, nor do rows without a call or a
// club. The plain "DUPE" mark comes back as "*DUPE*".
TEST_F(Multis, FirstContactOfAClubOnADayCounts) {
  set_log(s, {
                 {"1", "F6AA", "", "DE", "", "1", ""},
                 {"1", "F6AB", "", "ABC", "", "1", ""},
                 {"1", "F6AC", "", "NM", "", "1", " NM"},
                 {"1", "F6AD", "", "XYZ*", "", "1", " XYZ"},
                 {"1", "F6AE", "", "ABC", "", "1", " ABC"},
                 {"1", "F6AF", "", "ABC", "", "0", "*DUPE*"},
                 {"1", "", "", "EA-QRP", "", "", " kept"},
                 {"1", "F6AG", "", "", "", "", " kept"},
                 {"2", "F6AH", "", "ABC", "", "1", ""},
                 {"2", "F6AI", "", "LONGCLUBNAME", "", "1", ""},
                 {"2", "F6AJ", "", "LONGCLUBNAME", "", "1", ""},
                 {"2", "F6AK", "", "LONGCLUBNA", "", "1", ""},
                 {"2", "F6AL", "", "DUPEX", "", "1", ""},
                 {"2", "F6AM", "", "EA-QRP", "", "1", "DUPE"},
                 {"2", "", "", "", "", "", ""},
             });
  Calcule_multis(s);
  // Running twice must leave the same marks, so the existing marks do not change the result.
  Calcule_multis(s);  // a second pass reads its own marks back the same way
  // A club counts once a day however long its name; a row without a call or a club loses
  // the mark it had.
  EXPECT_EQ(column(QsoTable::Mul),
            (std::vector<std::string>{" DE", " ABC", "", "", "", "*DUPE*", "", "", " ABC",
                                      " LONGCLUBNAME", "", " LONGCLUBNA", " DUPEX", "*DUPE*",
                                      ""}));
  // Slots 3 and 4 both hold LONGCLUBNA: the mark comparison uses the full name, while the table
  // stores it cut.
  const auto& slots = s.log.Table_multis.slots;
  EXPECT_EQ(slots[0].club, "DE");
  EXPECT_EQ(slots[2].club, "ABC");
  EXPECT_EQ(slots[2].jour, "2");
  EXPECT_EQ(slots[3].club, "LONGCLUBNA");  // the table keeps names cut to 10 characters
  EXPECT_EQ(slots[4].club, "LONGCLUBNA");
  EXPECT_EQ(slots[5].club, "DUPEX");
  EXPECT_TRUE(slots[6].club.empty());
  // The panel shows the clubs worked on the day of the last completed contact ("2").
  EXPECT_EQ(s.display.clubs_panel, (std::vector<std::string>{"ABC-", "EA-QRP", "G QRP", "",
                                                             "LONGCLUB10", "DUPEX-"}));
  // Affiche_score counts six multipliers: DE, ABC twice, the two long names and DUPEX.
  Affiche_score(s, view);
  EXPECT_EQ(s.log.Total_multis, 6);
}

// 201 distinct clubs fill the slots up to index 200; a new pair after that is still marked, and C7
// is still found as already worked.
TEST_F(Multis, PairsPastTheFullTableStillCountOnce) {
  std::vector<Contact> rows;
  for (int i = 0; i < 201; ++i) rows.push_back({"1", "F6A", "", "C" + std::to_string(i), "", "1", ""});
  rows.push_back({"1", "F6B", "", "NEW", "", "1", " before"});
  rows.push_back({"1", "F6C", "", "C7", "", "1", " before"});
  rows.push_back({"1", "", "", "", "", "", ""});
  set_log(s, rows);
  Calcule_multis(s);
  EXPECT_EQ(cell(QsoTable::Mul, 201), " C200");
  EXPECT_EQ(cell(QsoTable::Mul, 202), " NEW");  // counted, though the table has no slot left
  EXPECT_EQ(cell(QsoTable::Mul, 203), "");      // an existing pair is still found
  EXPECT_EQ(s.log.Table_multis.slots[200].club, "C200");
}

// 11 + 14 x 8 = 123 points, times 15 marks, gives 1845. The " C" marks are counted even with no
// club in the row, so Affiche_score does not recompute marks. It also clears the status, puts the
// cursor in the call column and ends its busy state.
TEST_F(ScoreLine, MultipliesPointsByMultipliers) {
  std::vector<Contact> rows;
  for (int i = 0; i < 15; ++i)
    rows.push_back({"1", "F6A" + std::to_string(i), "", "", "", i == 0 ? "11" : "8", " C"});
  rows.push_back({"1", "F6B", "", "", "", "0", "*DUPE*"});
  rows.push_back({"1", "", "", "", "", "10", " C"});   // no call: not counted at all
  rows.push_back({"1", "F6C", "", "", "", "x", ""});   // not a number: 0
  rows.push_back({"1", "", "", "", "", "", ""});
  set_log(s, rows);
  s.Grille.setCurrent(QsoTable::Pts, 4);
  Affiche_score(s, view);
  EXPECT_EQ(s.display.StaticText2, "123 pts  x  15 multis  = 1845");
  EXPECT_EQ(s.log.Qso_valides, 15);
  EXPECT_EQ(s.display.Statictext1, "");
  EXPECT_EQ(s.Grille.col(), QsoTable::Call);
  EXPECT_EQ(view.busy_depth, 0);

  // A log holding only the entry row gives zero on every total.
  set_log(s, {{"", "", "", "", "", "", ""}});
  Affiche_score(s, view);
  EXPECT_EQ(s.display.StaticText2, "0 pts  x  0 multis  = 0");
}

// 2147483647 + 1 goes past 32 bits, and the product 2147483648 x 2 is exact. Two 64-bit maxima
// stay at the maximum instead of wrapping. A value beyond 64 bits counts as 0, so only the 4
// remains.
TEST_F(ScoreLine, TotalsAreSixtyFourBitSums) {
  const struct Case {
    std::vector<std::string> points;
    const char* line;
  } cases[] = {
      {{"2147483647", "1"}, "2147483648 pts  x  2 multis  = 4294967296"},
      {{"5000000000"}, "5000000000 pts  x  1 multis  = 5000000000"},
      {{"-3000000000", "1"}, "-2999999999 pts  x  2 multis  = -5999999998"},
      {{"9223372036854775807", "9223372036854775807"},
       "9223372036854775807 pts  x  2 multis  = 9223372036854775807"},
      {{"99999999999999999999", "4"}, "4 pts  x  2 multis  = 8"},  // beyond 64 bits: not a number
  };
  for (const Case& c : cases) {
    std::vector<Contact> rows;
    for (std::size_t i = 0; i < c.points.size(); ++i)
      rows.push_back({"1", "F6A" + std::to_string(i), "", "", "", c.points[i], " C"});
    rows.push_back({"1", "", "", "", "", "", ""});
    set_log(s, rows);
    Affiche_score(s, view);
    EXPECT_EQ(s.display.StaticText2, c.line) << c.points[0];
  }
}

// Points come to 2+1+5+5+10+2+1+0 = 26. Multipliers are ABC, AB-C and EA-QRP on day 1 and ABC and
// AB-C on day 2, so 26 x 5 = 130. DL1AA on day 2 gets back the first contact's name and club and
// loses its old DUPE mark. Q1ABC repeated on day 1 becomes a duplicate with 0 points.
TEST_F(FullRecompute, RechecksEveryRow) {
  set_log(s, {
                 {"1", "DL1AA", "Udo", "ABC", "1", "", ""},
                 {"1", "F6BB", "Bob", "AB-C", "2", "", ""},
                 {"1", "W1CC", "Cal", "NM", "3", "", ""},
                 {"1", "Q1ABC", "Quin", "EA-QRP", "4", "", ""},
                 {"1", "F5OFF", "Off", "ABC", "5", "", ""},
                 {"2", "DL1AA", "changed", "X", "9", "", "*DUPE*"},
                 {"2", "F6BB", "Bob", "AB-C", "2", "", ""},
                 {"1", "Q1ABC", "again", "ABC", "7", "", ""},
                 {"2", "", "", "", "", "", ""},
             });
  s.display.Statictext1 = "before";
  CalculClick(s, view);
  EXPECT_EQ(column(QsoTable::Pts),
            (std::vector<std::string>{"2", "1", "5", "5", "10", "2", "1", "0", ""}));
  EXPECT_EQ(column(QsoTable::Mul), (std::vector<std::string>{" ABC", " AB-C", "", " EA-QRP", "",
                                                             " ABC", " AB-C", "*DUPE*", ""}));
  EXPECT_EQ(cell(QsoTable::Name, 6), "Udo");  // the earlier contact's name comes back
  EXPECT_EQ(cell(QsoTable::Club, 6), "ABC");
  EXPECT_EQ(cell(QsoTable::Name, 8), "Quin");  // the duplicate takes the first contact's data
  EXPECT_EQ(s.display.StaticText2, "26 pts  x  5 multis  = 130");
  EXPECT_EQ(s.display.Statictext1, "");
  EXPECT_EQ(s.Grille.row(), 9);
  EXPECT_EQ(s.Grille.col(), QsoTable::Call);
  EXPECT_EQ(view.busy_depth, 0);
  EXPECT_GT(view.state_changes, 0);

  // Another own entity rescores every contact.
  s.station.dxcc = "DL";
  // With DL as the own entity, DL1AA drops to 1 and F6BB rises to 2.
  CalculClick(s, view);
  EXPECT_EQ(column(QsoTable::Pts),
            (std::vector<std::string>{"1", "2", "5", "5", "10", "1", "2", "0", ""}));
}

}  // namespace
