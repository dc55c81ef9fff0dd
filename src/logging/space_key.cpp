#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "logging/entry_keys.h"
#include "logging/score.h"
#include "model/session.h"
#include "model/text_util.h"

namespace {

using C = QsoTable::Column;

void trim_cell(QsoTable& g, int col, int row) { g.setCell(col, row, text::trim(g.cell(col, row))); }

// The day the duplicate check compares. On the entry row in real-time entry the clock owns
// the day, so it is today's date. Elsewhere the row keeps the day it holds: a contact whose
// call is corrected keeps its contest day, and a day number typed in deferred entry is not
// replaced by the date of typing. An empty day is filled as the clock or Enter would.
void set_day_for_call(Session& s, int r) {
  QsoTable& g = s.Grille;
  bool clock_row = s.log.Temps_reel && r == g.lastRow();
  if (!clock_row && !g.cell(C::Day, r).empty()) return;
  g.setCell(C::Day, r, s.log.Temps_reel ? today_text(s) : guessed_day_number(s));
}

}  // namespace

void space_key(Session& s, LogView&) {
  QsoTable& g = s.Grille;
  const int r = g.row();
  switch (g.col()) {
    case C::Day:  // rows 2 and below: the day and time of the contact above
      if (g.cell(C::Day, r).empty()) g.setCell(C::Day, r, g.cell(C::Day, r - 1));
      g.setCell(C::Time, r, g.cell(C::Time, r - 1));
      g.setCol(C::Time);
      break;
    case C::Time:
      g.setCol(C::Call);
      break;
    case C::Call:
      trim_cell(g, C::Call, r);
      set_day_for_call(s, r);
      if (Controle_doublon(s, g.cell(C::Call, r), g.cell(C::Day, r))) {
        Calcule_points(s, g.cell(C::Call, r));
        if (!g.cell(C::Club, r).empty()) {
          validite_club(s, g.cell(C::Club, r), r);
          Calcule_multis(s);
        }
      } else {
        g.setCell(C::Pts, r, "0");
      }
      g.setCol(C::Name);
      break;
    case C::Name:
      trim_cell(g, C::Name, r);
      g.setCol(C::Club);
      break;
    case C::Club:
      validite_club(s, g.cell(C::Club, r), r);
      Calcule_multis(s);
      g.setCol(C::ClubNr);
      break;
    case C::ClubNr:
      trim_cell(g, C::ClubNr, r);
      g.setCol(s.log.Temps_reel ? C::Call : C::Day);
      break;
    default:
      break;
  }
}
