// The multiplier pass, the score and the work-file text carry their work from one run to
// the next; after any edit they must give exactly what a pass over the whole log gives.
#include <random>

#include "logging/score.h"
#include "session/work_file.h"
#include "scoring_fixture.h"
#include "support/literal_scoring.h"

namespace {

using C = QsoTable::Column;

template <class T, std::size_t N>
const T& pick(std::mt19937& rng, const T (&pool)[N]) {
  return pool[rng() % N];
}

// One edit such as the log sees: mostly the entry row typed and a new row added, sometimes
// an older contact changed, a row dropped, the headers rewritten or the table replaced.
void random_edit(std::mt19937& rng, QsoTable& g) {
  static const char* const days[] = {"1", "2", "06/12/2026", "07/12/20266", ""};
  static const char* const calls[] = {"F6ABC", "DL1XY", "Q1KOVA", "", "W1AW"};
  static const char* const clubs[] = {"ABC", "AB-C", "NM", "XYZ*", "", "LONGCLUBNAME",
                                      "DUPEX", "C1", "C2", "C3"};
  static const char* const points[] = {"", "5", "x", "0", "10", "9223372036854775807"};
  static const char* const marks[] = {"", "*DUPE*", " ABC", "DUPE", " OLD"};
  const int kind = static_cast<int>(rng() % 20);
  const int entry = g.lastRow();
  if (kind < 9) {  // the entry row typed
    g.setCell(C::Day, entry, pick(rng, days));
    g.setCell(C::Call, entry, pick(rng, calls));
    g.setCell(C::Club, entry, rng() % 3 ? "C" + std::to_string(rng() % 300) : pick(rng, clubs));
    g.setCell(C::Pts, entry, pick(rng, points));
  } else if (kind < 15) {  // a contact completed: a new entry row
    g.setRowCount(g.rowCount() + 1);
  } else if (kind < 18) {  // an older cell edited
    const int cols[] = {C::Day, C::Call, C::Club, C::Pts, C::Mul, C::Name};
    const int col = pick(rng, cols);
    const int row = 1 + static_cast<int>(rng() % entry);
    const char* const* pool = col == C::Day ? days : col == C::Call ? calls : col == C::Club ? clubs
                              : col == C::Pts ? points : marks;
    g.setCell(col, row, pool[rng() % 4]);
  } else if (kind == 18) {  // the last rows dropped
    g.setRowCount(std::max(2, g.rowCount() - 1 - static_cast<int>(rng() % 3)));
  } else if (rng() % 2) {
    g.writeHeaders();
    g.setCell(C::Name, 0, rng() % 2 ? " Name" : " Nom");
  } else {
    QsoTable other = g;  // another log put in place, as when a file is loaded
    const int row = 1 + static_cast<int>(rng() % entry);
    other.setCell(C::Club, row, other.cell(C::Club, row) + "X");
    other.setCell(C::Pts, row, "7");
    g = other;
  }
}

TEST(CarriedPasses, GiveTheStateOfTheWholeLogPassAfterEveryEdit) {
  std::mt19937 rng(1600);
  FakeClock clock;
  for (int log = 0; log < 40; ++log) {
    Session carried(clock);
    load_scoring_references(carried);
    set_log(carried, {{"1", "F6ABC", "Al", "ABC", "1", "5", ""}});
    ScriptedView view;
    const bool wide = log % 4 == 0;  // passes the 201 club-and-day slots
    for (int step = 0; step < 400; ++step) {
      QsoTable& g = carried.Grille;
      if (wide) {  // one more contact of a club not worked yet
        g.setRowCount(g.rowCount() + 1);
        g.setCell(C::Day, g.lastRow() - 1, "1");
        g.setCell(C::Call, g.lastRow() - 1, "F" + std::to_string(step) + "AB");
        g.setCell(C::Club, g.lastRow() - 1, "W" + std::to_string(step));
      }
      random_edit(rng, g);
      Session whole(clock);
      load_scoring_references(whole);
      whole.Grille = carried.Grille;
      ScriptedView whole_view;
      // The passes do not run after every edit: some edits pile up before the next one.
      if (rng() % 3 == 0) continue;
      Calcule_multis(carried);
      Totalise_score(carried, view);
      literal::Calcule_multis(whole);
      Totalise_score(whole, whole_view);
      const QsoTable& a = carried.Grille;
      const QsoTable& b = whole.Grille;
      ASSERT_EQ(a.rowCount(), b.rowCount());
      for (int r = 0; r < a.rowCount(); ++r)
        ASSERT_EQ(a.cell(C::Mul, r), b.cell(C::Mul, r)) << "log " << log << " step " << step << " row " << r;
      for (int i = 0; i < TableMultis::kSlots; ++i) {
        ASSERT_EQ(carried.log.Table_multis.slots[i].club, whole.log.Table_multis.slots[i].club);
        ASSERT_EQ(carried.log.Table_multis.slots[i].jour, whole.log.Table_multis.slots[i].jour);
      }
      ASSERT_EQ(carried.log.Total_pts, whole.log.Total_pts) << log << " " << step;
      ASSERT_EQ(carried.log.Total_multis, whole.log.Total_multis) << log << " " << step;
      ASSERT_EQ(carried.log.Qso_valides, whole.log.Qso_valides) << log << " " << step;
      ASSERT_EQ(carried.display.clubs_panel, whole.display.clubs_panel);
      if (step % 5 == 0) {
        // The whole session's text is built without anything carried.
        ASSERT_EQ(work_file_text(carried), work_file_text(whole)) << log << " " << step;
      }
    }
    if (wide) {
      EXPECT_FALSE(carried.log.Table_multis.slots[200].club.empty()) << log;
    }
  }
}

TEST(CarriedPasses, AWorkFileTextRefusedForALineBreakIsRefusedAgainAndThenMended) {
  FakeClock clock;
  Session s(clock);
  load_scoring_references(s);
  set_log(s, {{"1", "F6ABC", "Al", "ABC", "1", "5", ""}, {"1", "DL1XY", "Bo", "NM", "", "2", ""}});
  s.Grille.setRowCount(4);
  const std::string before = work_file_text(s);
  s.Grille.setCell(C::Name, 2, "two\r\nlines");
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(work_file_text(s), std::exception);
  s.Grille.setCell(C::Name, 2, "Bo");
  EXPECT_EQ(work_file_text(s), before);
}

}  // namespace
