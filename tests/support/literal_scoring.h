#pragma once
// The full recomputation done step by step, as the operator's checks run it: for every
// row the duplicate check, then the points and a multiplier pass over the whole log that
// searches the club and day pairs counted so far in order. Quadratic; the reference Recalcul_complet must match.
#include <utility>
#include <vector>

#include "refdata/call_sign.h"
#include "logging/duplicate_check.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"

namespace literal {

inline void Calcule_multis(Session& s) {
  QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  TableMultis& t = s.log.Table_multis;
  t.clear();
  std::vector<std::pair<std::string, std::string>> counted;  // club and contest day, whole
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::string call = g.cell(QsoTable::Call, r);
    const std::string club = g.cell(QsoTable::Club, r);
    const std::string day = calendar.day_key(g.cell(QsoTable::Day, r));
    if (marque_doublon(g.cell(QsoTable::Mul, r))) {
      g.setCell(QsoTable::Mul, r, "*DUPE*");
      continue;
    }
    if (call.empty() || club.empty() || !plausible_call(call) || text::contains(club, "*") ||
        club == "NM") {
      g.setCell(QsoTable::Mul, r, "");
      continue;
    }
    bool found = false;
    for (const auto& [c, d] : counted) found = found || (c == club && d == day);
    if (found) {
      g.setCell(QsoTable::Mul, r, "");
      continue;
    }
    counted.emplace_back(club, day);
    for (Multi& m : t.slots) {
      if (m.club.empty()) {
        m.club = text::cut(club, 10);
        m.jour = text::cut(day, 10);
        break;
      }
    }
    g.setCell(QsoTable::Mul, r, " " + club);
  }
  Affiche_clubs(s);
}

inline void Recalcul_complet(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  for (int k = 1; k < g.rowCount(); ++k) {
    g.setRow(k);
    const std::string call = g.cell(QsoTable::Call, k);
    if (Controle_doublon(s, call, g.cell(QsoTable::Day, k))) {
      Calcule_points(s, call);
      literal::Calcule_multis(s);
    }
  }
  Affiche_score(s, view);
  Affiche_clubs(s);
}

}  // namespace literal
