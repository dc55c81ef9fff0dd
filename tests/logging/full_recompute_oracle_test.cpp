/*
 * Checks the fast full count against literal::Recalcul_complet, the step-by-step reference, on
 * thousands of seeded random logs. random_log builds the rows from small pools, so calls, clubs
 * and days repeat. expect_same then compares two sessions on every grid cell, the cursor, each
 * multiplier slot, the totals and the shown texts. The first test counts two fresh sessions
 * holding the same log. The second counts once, applies one entry of kChanges, counts again, and
 * compares the result with a fresh session that holds only the changed log.
 */
#include <functional>
#include <random>

#include "logging/score.h"
#include "scoring_fixture.h"
#include "support/literal_scoring.h"

namespace {

template <class T, std::size_t N>
const T& pick(std::mt19937& rng, const T (&pool)[N]) {
  // Takes the index from a raw 32-bit draw modulo N; N is the array's length, so the pool can
  // never be empty.
  return pool[rng() % N];
}

// A log of small pools, so calls repeat (duplicates, copied club data) and clubs and days
// collide; `wide` logs use many clubs to pass the 201 club-and-day pairs.
std::vector<Contact> random_log(std::mt19937& rng, bool wide) {
  static const char* const days[] = {"1", "2", "1", "2", "", "06/12/2026", "07/12/2026",
                                     "06/12/20266"};
  static const char* const calls[] = {"F6ABC", "DL1XY", "W1AW",  "Q1KOVA",  "F5OFF", "4X1ZZ",
                                      "Q9ZZ",  "",      "G3XX/P", "VP2EXX", "Q2KOVA"};
  static const char* const clubs[] = {"ABC",    "AB-C",         "NM",         "XYZ*",  "",
                                      "EA-QRP", "LONGCLUBNAME", "LONGCLUBNA", "DUPEX", "ABC ",
                                      "GQRP**", "DUPE"};
  static const char* const names[] = {"Al", "Bo", ""};
  static const char* const numbers[] = {"1", "", "12"};
  static const char* const points[] = {"", "5", "x", "0", "10"};
  static const char* const marks[] = {"", "", "*DUPE*", " ABC", "DUPE", " DUPEX", " OLD"};
  // Wide logs hold 420 to 499 rows and the others 1 to 40, so rows.size() is never zero where
  // start_row divides by it.
  int n = wide ? 420 + static_cast<int>(rng() % 80) : 1 + static_cast<int>(rng() % 40);
  std::vector<Contact> rows;
  for (int i = 0; i < n; ++i) {
    Contact c{pick(rng, days), pick(rng, calls), pick(rng, names), pick(rng, clubs),
              pick(rng, numbers), pick(rng, points), pick(rng, marks)};
    if (wide) {
      // Wide logs keep only days "1" and "2", give 7 in 8 rows a club from C0 to C499, and 2 in 3
      // rows a call from F0AB to F999AB, so their distinct club-and-day pairs usually pass 201.
      c.day = rng() % 2 ? "1" : "2";
      if (rng() % 8) c.club = "C" + std::to_string(rng() % 500);
      if (rng() % 3) c.call = "F" + std::to_string(rng() % 1000) + "AB";
    }
    rows.push_back(c);
  }
  return rows;
}

// The ASSERTs stop at the first differing cell or slot and return from this helper only; the
// callers check HasFatalFailure to end their loop.
void expect_same(const Session& fast, const Session& slow, int round) {
  const QsoTable& a = fast.Grille;
  const QsoTable& b = slow.Grille;
  ASSERT_EQ(a.rowCount(), b.rowCount());
  for (int r = 0; r < a.rowCount(); ++r)
    for (int c = 0; c < a.colCount(); ++c)
      ASSERT_EQ(a.cell(c, r), b.cell(c, r)) << "round " << round << " cell " << c << "," << r;
  EXPECT_EQ(a.row(), b.row()) << round;
  EXPECT_EQ(a.col(), b.col()) << round;
  for (int i = 0; i < TableMultis::kSlots; ++i) {
    ASSERT_EQ(fast.log.Table_multis.slots[i].club, slow.log.Table_multis.slots[i].club) << round;
    ASSERT_EQ(fast.log.Table_multis.slots[i].jour, slow.log.Table_multis.slots[i].jour) << round;
  }
  EXPECT_EQ(fast.log.Total_pts, slow.log.Total_pts) << round;
  EXPECT_EQ(fast.log.Total_multis, slow.log.Total_multis) << round;
  EXPECT_EQ(fast.log.Qso_valides, slow.log.Qso_valides) << round;
  EXPECT_EQ(fast.display.Statictext1, slow.display.Statictext1) << round;
  EXPECT_EQ(fast.display.StaticText2, slow.display.StaticText2) << round;
  EXPECT_EQ(fast.display.clubs_panel, slow.display.clubs_panel) << round;
}

TEST(FullRecomputeOracle, MatchesTheStepByStepAlgorithmOnRandomLogs) {
  // A fixed seed makes every run draw the same logs, so a failing round can be replayed.
  std::mt19937 rng(160);
  FakeClock clock;
  int wide_logs_over_201_pairs = 0;
  for (int round = 0; round < 3000; ++round) {
    // Every 100th round is wide, which gives 30 wide logs out of 3000, and at least 20 of them
    // must fill the table.
    bool wide = round % 100 == 0;
    std::vector<Contact> rows = random_log(rng, wide);
    Session fast(clock), slow(clock);
    load_scoring_references(fast);
    load_scoring_references(slow);
    set_log(fast, rows);
    set_log(slow, rows);
    // The cursor starts on a random contact's Pts cell in both sessions, so the row() and col()
    // checks show whether both counts leave the cursor in the same place.
    int start_row = 1 + static_cast<int>(rng() % rows.size());
    fast.Grille.setCurrent(QsoTable::Pts, start_row);
    slow.Grille.setCurrent(QsoTable::Pts, start_row);
    ScriptedView fast_view, slow_view;
    Recalcul_complet(fast, fast_view);
    literal::Recalcul_complet(slow, slow_view);
    expect_same(fast, slow, round);
    // Each busy state that the fast count opens on its view must be closed again by the time it
    // returns.
    EXPECT_EQ(fast_view.busy_depth, 0);
    if (::testing::Test::HasFatalFailure()) return;
    // Slot 200 is the 201st, so a club there means this log filled every slot of the table.
    if (wide && !slow.log.Table_multis.slots[200].club.empty()) ++wide_logs_over_201_pairs;
  }
  EXPECT_GE(wide_logs_over_201_pairs, 20);  // the full table was reached
}

// What a count can change between two counts of the same log: a cell of any row, the log's
// length, and each thing a contact's points or repeats follow from.
struct Change {
  const char* name;
  std::function<void(Session&, std::mt19937&)> make;
};

const Change kChanges[] = {
    {"nothing", [](Session&, std::mt19937&) {}},
    {"a cell of a contact",
     [](Session& s, std::mt19937& rng) {
       static const char* const values[] = {"F6ABC", "W1AW", "", "1", "2", "ABC", "*DUPE*", "5"};
       const int cols[] = {QsoTable::Day, QsoTable::Call, QsoTable::Club, QsoTable::Mul,
                           QsoTable::Pts, QsoTable::Name};
       QsoTable& g = s.Grille;
       g.setCell(pick(rng, cols), 1 + static_cast<int>(rng() % g.lastRow()), pick(rng, values));
     }},
    {"a contact more",
     [](Session& s, std::mt19937&) {
       QsoTable& g = s.Grille;
       g.setRowCount(g.rowCount() + 1);
       g.setCell(QsoTable::Call, g.lastRow() - 1, "DL1XY");
       g.setCell(QsoTable::Day, g.lastRow() - 1, "1");
     }},
    {"the last contact dropped",
     [](Session& s, std::mt19937&) { s.Grille.setRowCount(s.Grille.rowCount() - 1); }},
    {"the station's entity", [](Session& s, std::mt19937&) { s.station.dxcc = "DL"; }},
    {"the station's continent", [](Session& s, std::mt19937&) { s.station.continent = "NA"; }},
    {"the contest dates",
     [](Session& s, std::mt19937&) {
       s.log.Date_jour1 = "06/12/2026";
       s.log.Date_jour2 = "";
     }},
    {"the official stations",
     [](Session& s, std::mt19937&) { Charge_officiels(s, "W1AW\r\nQ1KOVA\r\n"); }},
    {"the country file, read again with Germany in Asia",
     [](Session& s, std::mt19937&) {
       std::string cty = text_file::read_all(std::string(KOVA_TEST_DATA_DIR) + "/cty_small.dat");
       // The 8 characters "28:  EU:" become "28:  AS:" at their first place in the file, and the
       // combo items are cleared before Charge_CTY reads the file again.
       cty.replace(cty.find("28:  EU:"), 8, "28:  AS:");
       s.start.ComboBox_DXCC_items.clear();
       Charge_CTY(s, cty);
     }},
};

// A count keeps what the last count found only while it still holds: after any change the
// next count gives what the step-by-step algorithm gives on the log as it then stands.
TEST(FullRecomputeOracle, ACountAfterAnEarlierOneMatchesTheStepByStepAlgorithm) {
  std::mt19937 rng(1601);
  FakeClock clock;
  for (int round = 0; round < 2000; ++round) {
    // The rounds cycle through the changes in order, so each one runs about 2000 / 9 times.
    const Change& change = kChanges[round % std::size(kChanges)];
    SCOPED_TRACE(change.name);
    Session counted(clock);
    load_scoring_references(counted);
    // Known dates let day numbers and dates name the same day, and this lets "the contest dates"
    // change move them.
    counted.log.Date_jour1 = "05/12/2026";
    counted.log.Date_jour2 = "06/12/2026";
    set_log(counted, random_log(rng, round % 97 == 0));
    ScriptedView view;
    // The earlier count: the one of a load, or that of OK or F9.
    if (rng() % 2) Recompte(counted);
    else Recalcul_complet(counted, view);
    change.make(counted, rng);
    // Only refs, station, log and Grille are copied, so anything that counted kept from its
    // earlier count and still relies on shows up as a difference.
    Session fresh(clock);  // the same log, station and lists, nothing counted before
    fresh.refs = counted.refs;
    fresh.station = counted.station;
    fresh.log = counted.log;
    fresh.Grille = counted.Grille;
    ScriptedView fresh_view;
    // Both sessions take the same kind of count, either Recompte on both, or the fast full count
    // against the literal one.
    if (rng() % 2) {
      Recompte(counted);
      Recompte(fresh);
    } else {
      Recalcul_complet(counted, view);
      literal::Recalcul_complet(fresh, fresh_view);
    }
    expect_same(counted, fresh, round);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
