#include <algorithm>
#include <climits>

#include "logging/marks.h"
#include "logging/score.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_util.h"

void Totalise_score(Session& s, LogView& view) {
  BusyCursor busy(view);
  const QsoTable& g = s.Grille;
  s.display.Statictext1 =
      " Calcul du score en cours, patience..!" + g.cell(QsoTable::QsoNr, g.row());
  LogFields& log = s.log;
  log.Total_pts = log.Total_multis = log.Qso_valides = 0;
  long long total = 0;  // hand-typed points of a damaged file must not overflow the sum
  for (int r = 1; r < g.rowCount(); ++r) {
    if (g.cell(QsoTable::Call, r).empty()) continue;
    // A points cell typed by hand that is not a number counts 0.
    int v = text::to_int_or(g.cell(QsoTable::Pts, r), 0);
    const std::string& mul = g.cell(QsoTable::Mul, r);
    total += v;
    if (!mul.empty() && !marque_doublon(mul)) log.Total_multis += 1;
    if (v != 0) log.Qso_valides += 1;
  }
  log.Total_pts = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  // The per-row progress text is overwritten at once; only the final empty text shows.
  s.display.Statictext1.clear();
}
