/*
 * Turns the session's totals into the score line and drives the score and Calcul commands.
 * Affiche_score sums before showing the line, and CalculClick recomputes everything before telling
 * the view.
 */
#include "logging/score.h"

#include "model/log_view.h"
#include "session/session.h"

void show_score_line(Session& s) {
  const LogFields& log = s.log;
  // The product is held at the 64-bit limit instead of wrapping round.
  const long long score = saturating_mul(log.Total_pts, log.Total_multis);
  s.display.StaticText2 = std::to_string(log.Total_pts) + " pts  x  " +
                          std::to_string(log.Total_multis) + " multis  = " + std::to_string(score);
}

void Affiche_score(Session& s, LogView& view) {
  BusyCursor busy(view);
  Totalise_score(s, view);
  show_score_line(s);
  s.Grille.setCol(QsoTable::Call);
}

void CalculClick(Session& s, LogView& view) {
  Recalcul_complet(s, view);
  view.stateChanged();
}
