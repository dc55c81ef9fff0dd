#include <limits>

#include "logging/marks.h"
#include "logging/score.h"
#include "model/log_view.h"
#include "model/session.h"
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

void Totalise_score(Session& s, LogView& view) {
  BusyCursor busy(view);
  const QsoTable& g = s.Grille;
  s.display.Statictext1 =
      " Calcul du score en cours, patience..!" + g.cell(QsoTable::QsoNr, g.row());
  LogFields& log = s.log;
  log.Total_pts = log.Total_multis = log.Qso_valides = 0;
  long long total = 0;
  for (int r = 1; r < g.rowCount(); ++r) {
    if (g.cell(QsoTable::Call, r).empty()) continue;
    const long long v = points_of_cell(g.cell(QsoTable::Pts, r));
    const std::string& mul = g.cell(QsoTable::Mul, r);
    total = saturating_add(total, v);
    if (!mul.empty() && !marque_doublon(mul)) log.Total_multis += 1;
    if (v != 0) log.Qso_valides += 1;
  }
  log.Total_pts = total;
  // The per-row progress text is overwritten at once; only the final empty text shows.
  s.display.Statictext1.clear();
}
