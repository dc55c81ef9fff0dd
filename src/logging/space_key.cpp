#include "refdata/call_sign.h"
#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "logging/entry_keys.h"
#include "logging/score.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "ports/clock.h"

namespace {

using C = QsoTable::Column;

void trim_cell(QsoTable& g, int col, int row) { g.setCell(col, row, text::trim(g.cell(col, row))); }

// The day the duplicate check compares: today's date on the entry row, whatever the mode
// (in deferred entry its completion or the operator sets the day afterwards). A logged
// contact whose call is corrected keeps its own contest day; only an empty one is dated.
void set_day_for_call(Session& s, int r) {
  QsoTable& g = s.Grille;
  if (r != g.lastRow() && !g.cell(C::Day, r).empty()) return;
  g.setCell(C::Day, r, Date_UTC(*s.clock, s.station.decalage_utc_minutes));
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
      g.setCell(C::Call, r, normalised_call(g.cell(C::Call, r)));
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
