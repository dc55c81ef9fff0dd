#include <limits>

#include "logging/marks.h"
#include "logging/score.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_util.h"

long long points_of_cell(std::string_view cell) {
  // A points cell typed by hand that is not a number counts 0.
  return text::parse_int(cell).value_or(0);
}

long long saturating_add(long long a, long long b) {
  long long r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

long long saturating_mul(long long a, long long b) {
  long long r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<long long>::min()
                            : std::numeric_limits<long long>::max();
}

namespace {

void score_row(const QsoTable& g, ScoreProgress& p, int r) {
  if (g.cell(QsoTable::Call, r).empty()) return;
  const long long v = points_of_cell(g.cell(QsoTable::Pts, r));
  const std::string& mul = g.cell(QsoTable::Mul, r);
  p.points = saturating_add(p.points, v);
  if (!mul.empty() && !marque_doublon(mul)) p.multis += 1;
  if (v != 0) p.valid += 1;
}

}  // namespace

// The sums go on from the settled rows unless one of them changed since the last total.
void sum_score(Session& s) {
  const QsoTable& g = s.Grille;
  ScoreProgress& p = s.progress.score;
  const int entry = g.lastRow();
  if (p.next_row == 0 || p.next_row > entry ||
      g.changes().changedFrom(RowChangeMarks::Score) < p.next_row) {
    p = ScoreProgress{};
    p.next_row = 1;
  }
  for (int r = p.next_row; r < entry; ++r) score_row(g, p, r);
  p.next_row = entry;
  ScoreProgress with_entry = p;
  score_row(g, with_entry, entry);
  g.changes().caughtUp(RowChangeMarks::Score);
  LogFields& log = s.log;
  log.Total_pts = with_entry.points;
  log.Total_multis = with_entry.multis;
  log.Qso_valides = with_entry.valid;
}

void Totalise_score(Session& s, LogView& view) {
  BusyCursor busy(view);
  const QsoTable& g = s.Grille;
  s.display.Statictext1 =
      " Calcul du score en cours, patience..!" + g.cell(QsoTable::QsoNr, g.row());
  sum_score(s);
  // The per-row progress text is overwritten at once; only the final empty text shows.
  s.display.Statictext1.clear();
}
