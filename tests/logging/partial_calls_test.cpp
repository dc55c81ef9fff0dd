/*
 * Tests the partial-call strip and the history fill of the entry row. Cherche_partiels fills
 * s.display.Calls_Partiels with matching calls and fills the parallel Calls_Partiels_source with
 * where each call was found. It also sets Calls_Partiels_exact when the typed call is itself among
 * them. The order is the typed call first, then contacts worked today, then other log contacts,
 * then the master list. Remplit_historique, run on Enter in the call cell, fills empty name, club
 * and number fields and holds the cursor on the name so the operator can check them.
 */
#include "logging/partial_calls.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "logging/history_fill.h"
#include "session/session.h"

namespace {

using C = QsoTable::Column;
using S = PartialSource;
// The day written into the entry row; log contacts carrying it are reported as S::WorkedToday, and
// any other day as S::Log.
const char* const kToday = "06/12/2026";

// F5ABC is both in the master list and in the log, so the cases show a call reported once, under
// its log source rather than Master.
struct PartialCalls : EntryTest {
  void SetUp() override {
    EntryTest::SetUp();
    for (const char* call : {"F5AB", "F5ABC", "F5AXX", "G4F5A"}) s.refs.aides.master.add(call);
    log({{kToday, "F5ABC", "PIERRE", "ABC", "12", "", ""},
         {"05/12/2026", "F6F5A", "JEAN", "ABC", "3", "", ""},
         {kToday, "F5ABD", "LUC", "NM", "", "", ""}});
    set(C::Day, entry_row(), kToday);
  }
  // Zips the strip's calls with their sources; the size check fails the test first, and at() keeps
  // a short source vector from being read past its end.
  std::vector<std::pair<std::string, S>> strip() const {
    std::vector<std::pair<std::string, S>> out;
    const LogDisplay& d = s.display;
    EXPECT_EQ(d.Calls_Partiels.size(), d.Calls_Partiels_source.size());
    for (std::size_t i = 0; i < d.Calls_Partiels.size(); ++i)
      out.emplace_back(d.Calls_Partiels[i], d.Calls_Partiels_source.at(i));
    return out;
  }
};

// A single character finds nothing, while two characters already match anywhere inside a call
// ("4F" finds G4F5A). Matching ignores case ("f5ab"), and an exact typed call leads the strip and
// sets exact.
TEST_F(PartialCalls, LogFirstThenMasterListTypedCallFirst) {
  const struct Case {
    const char* typed;
    std::vector<std::pair<std::string, S>> want;
    bool exact;
  } cases[] = {
      {"F", {}, false},
      {"F5A",
       {{"F5ABC", S::WorkedToday}, {"F5ABD", S::WorkedToday}, {"F6F5A", S::Log},
        {"F5AB", S::Master}, {"F5AXX", S::Master}, {"G4F5A", S::Master}},
       false},
      {"f5ab", {{"F5AB", S::Master}, {"F5ABC", S::WorkedToday}, {"F5ABD", S::WorkedToday}}, true},
      {"F5ABC", {{"F5ABC", S::WorkedToday}}, true},
      {"F6F5A", {{"F6F5A", S::Log}}, true},  // worked on another day only
      {"4F", {{"G4F5A", S::Master}}, false},
      {"ZZ", {}, false},
  };
  for (const Case& c : cases) {
    // Each lookup replaces the strip instead of adding to it, so every case can compare the whole
    // list.
    Cherche_partiels(s, entry_row(), c.typed);
    EXPECT_EQ(strip(), c.want) << c.typed;
    EXPECT_EQ(s.display.Calls_Partiels_exact, c.exact) << c.typed;
  }
}

// PickMatch copies the first strip entry, F5ABC, into the call cell, which then makes the strip
// exact; leaving the call cell clears the strip, and PickMatch returns false there.
TEST_F(PartialCalls, KeysInTheCallCellFillTheStripAndF12PicksTheFirst) {
  type("F5A");
  ASSERT_EQ(s.display.Calls_Partiels.size(), 6u);
  EXPECT_TRUE(down(GridKey::PickMatch));
  EXPECT_EQ(cell(C::Call, entry_row()), "F5ABC");
  EXPECT_TRUE(s.display.Calls_Partiels_exact);  // now the typed call itself
  key(' ');                                     // on to the name: the strip is gone
  EXPECT_TRUE(s.display.Calls_Partiels.empty());
  EXPECT_FALSE(down(GridKey::PickMatch));  // no strip, and not in the call cell
  EXPECT_EQ(col(), C::Name);
}

// Row 1 holds F5ABC; while it is edited, that row is left out, so F5ABC shows only as a
// master-list call, after today's F5ABD.
TEST_F(PartialCalls, ACallBeingChangedDoesNotMatchItself) {
  at(C::Call, 1);
  GrilleSetEditText(s, view, C::Call, 1, "F5AB");
  EXPECT_EQ(strip(), (std::vector<std::pair<std::string, S>>{
                         {"F5AB", S::Master}, {"F5ABD", S::WorkedToday}, {"F5ABC", S::Master}}));
}

// The 30 added master calls all contain F5A; the strip stops at kMaxPartiels and drops from the
// end, so the log contact stays first.
TEST_F(PartialCalls, OneLineAtMost) {
  for (int i = 10; i < 40; ++i) s.refs.aides.master.add("K" + std::to_string(i) + "F5A");
  Cherche_partiels(s, entry_row(), "F5A");
  EXPECT_EQ(s.display.Calls_Partiels.size(), kMaxPartiels);
  EXPECT_EQ(s.display.Calls_Partiels.front(), "F5ABC");
}

// The lookup reads the log each time, so W1AW, logged by the Enter, is found on the next "W1" and
// counts as worked today.
TEST_F(PartialCalls, ContactsLoggedLaterAreMatched) {
  type("W1");
  EXPECT_TRUE(s.display.Calls_Partiels.empty());
  type("AW john abc 7\r");  // logged, and the new entry row dated the same day
  type("W1");
  EXPECT_EQ(strip(), (std::vector<std::pair<std::string, S>>{{"W1AW", S::WorkedToday}}));
}

// A master list that comes once the call is typed: the strip looked up again holds it; with
// the cursor gone on from the call, nothing is looked up.
TEST_F(PartialCalls, AMasterListThatComesLateMeetsTheCallBeingTyped) {
  // With the master list empty and no log call holding G4, the strip starts empty.
  s.refs.aides.master.clear();
  type("G4");
  EXPECT_TRUE(s.display.Calls_Partiels.empty());
  s.refs.aides.master.add("G4F5A");
  // look_up_partials_again repeats the lookup for the call being typed; after the cursor leaves
  // the call cell it finds nothing, even for a new matching call.
  look_up_partials_again(s);
  EXPECT_EQ(strip(), (std::vector<std::pair<std::string, S>>{{"G4F5A", S::Master}}));
  key(' ');  // on to the name
  s.refs.aides.master.add("G4ZZZ");
  look_up_partials_again(s);
  EXPECT_TRUE(s.display.Calls_Partiels.empty());
}

// The history knows F5ABC and G3XYZ; the log already holds F6AAA with its own name, club and
// number.
struct HistoryFill : EntryTest {
  void SetUp() override {
    EntryTest::SetUp();
    s.refs.aides.history = {{"F5ABC", {"PIERRE", "ABC", "12"}}, {"G3XYZ", {"JOHN", "ZZCLUB", "7"}}};
    log({{kToday, "F6AAA", "PAUL", "ABC", "1", "", ""}});
  }
};

// The first Enter fills the three empty fields and stops on the name with a message naming the
// history; only the second Enter logs the contact.
TEST_F(HistoryFill, EmptyFieldsComeFromTheHistoryAndAreCheckedBeforeLogging) {
  type("F5ABC\r");
  const int r = entry_row();
  EXPECT_EQ(cell(C::Name, r), "PIERRE");
  EXPECT_EQ(cell(C::Club, r), "ABC");
  EXPECT_EQ(cell(C::ClubNr, r), "12");
  EXPECT_EQ(col(), C::Name);  // the operator checks them: the contact is still open
  EXPECT_EQ(row(), r);
  EXPECT_NE(s.display.Statictext1.find("historique"), std::string::npos);
  enter();
  EXPECT_EQ(entry_row(), r + 1);  // logged
  EXPECT_EQ(cell(C::Call, r), "F5ABC");
}

// A name already typed is kept, while a history club that is not on today's club list gets a
// trailing "*".
TEST_F(HistoryFill, TypedValuesStayAndAnUnknownClubIsMarked) {
  const int r = entry_row();
  set(C::Name, r, "JACK");
  type("G3XYZ\r");
  EXPECT_EQ(cell(C::Name, r), "JACK");
  EXPECT_EQ(cell(C::Club, r), "ZZCLUB*");  // not on today's club list
  EXPECT_EQ(cell(C::ClubNr, r), "7");
}

// An earlier contact in the log wins over a history entry for the same call, and no history
// message is shown.
TEST_F(HistoryFill, TheLogsOwnContactComesFirst) {
  s.refs.aides.history["F6AAA"] = {"OLDNAME", "DUPEX", "99"};
  const int r = entry_row();
  type("F6AAA\r");
  EXPECT_EQ(cell(C::Name, r), "PAUL");  // copied from the earlier contact
  EXPECT_EQ(cell(C::ClubNr, r), "1");
  EXPECT_EQ(s.display.Statictext1.find("historique"), std::string::npos);
}

// An unknown call fills nothing, but Enter still moves to the name, and Remplit_historique reports
// false.
TEST_F(HistoryFill, ACallNotInTheHistoryFillsNothing) {
  type("K1ABC\r");
  EXPECT_EQ(cell(C::Name, entry_row()), "");
  EXPECT_EQ(col(), C::Name);
  EXPECT_FALSE(Remplit_historique(s, entry_row()));
}

}  // namespace
