#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "logging/entry_keys.h"
#include "logging/entry_rules.h"
#include "logging/history_fill.h"
#include "logging/score.h"
#include "model/log_model.h"
#include "model/session.h"
#include "model/text_util.h"
#include "platform/clock.h"

namespace {

using C = QsoTable::Column;

// Day number of a contact whose day was left empty: "2" once the second day has begun.
std::string guessed_day_number(const Session& s) { return s.log.Date_jour2.empty() ? "1" : "2"; }

// The first empty field a contact still needs, or -1 when it is complete. The club number
// may stay empty for a station of no member club ("NM").
int missing_field(const QsoTable& g, int r) {
  if (g.cell(C::Call, r).empty()) return C::Call;
  if (g.cell(C::Name, r).empty()) return C::Name;
  if (g.cell(C::Club, r).empty()) return C::Club;
  if (g.cell(C::ClubNr, r).empty() && g.cell(C::Club, r) != "NM") return C::ClubNr;
  return -1;
}

// A contact is logged with its final day (in deferred entry the day above, or the one typed
// after the call), which need not be the day its call was checked with: its duplicate mark
// and its points follow the day it is logged with, as a full recomputation would give them.
void check_final_day(Session& s, int r) {
  QsoTable& g = s.Grille;
  if (s.log.checked_row == r && s.log.checked_call == g.cell(C::Call, r) &&
      s.log.checked_day == g.cell(C::Day, r))
    return;
  const bool marked = g.cell(C::Mul, r).find("DUPE") != std::string::npos;
  const bool duplicate = repeats_earlier_contact(g, r);
  if (duplicate == marked) return;
  if (duplicate) {
    g.setCell(C::Mul, r, "*DUPE*");
    g.setCell(C::Pts, r, "0");
  } else {
    g.setCell(C::Mul, r, "");
    Calcule_points(s, g.cell(C::Call, r));
  }
}

// Multipliers, score, the next entry row and the work file written.
void append_entry_row(Session& s, LogView& view) {
  Calcule_multis(s);
  Affiche_score(s, view);
  Ajouter1Click(s, view);
  s.display.Statictext1.clear();
  s.log.typed_day_row = 0;
  s.log.typed_day.clear();
  s.Grille.setCurrent(C::Call, s.Grille.lastRow());
}

// Deferred entry: a contact takes the day of the contact above unless the operator typed
// this one's day; it is logged once its time is a real time of day (00:00 included).
void complete_deferred(Session& s, LogView& view, int r) {
  QsoTable& g = s.Grille;
  bool typed = s.log.typed_day_row == r && g.cell(C::Day, r) == s.log.typed_day;
  if (g.rowCount() > 2 && !typed) g.setCell(C::Day, r, g.cell(C::Day, r - 1));
  const std::string& time = g.cell(C::Time, r);
  if (!time_text_complete(time) || read_time_of_day(time) < 0) {
    g.setCol(C::Time);  // empty, incomplete or impossible time: the contact stays open
    return;
  }
  check_final_day(s, r);
  append_entry_row(s, view);
}

void complete(Session& s, LogView& view, int r) {
  QsoTable& g = s.Grille;
  if (r != g.lastRow()) {  // an older contact was edited: the file is written later
    Calcule_multis(s);
    Affiche_score(s, view);
    g.setCurrent(C::Call, r + 1);
  } else if (s.log.Temps_reel) {
    date_entry_row(s);  // the moment of Enter, not of the last clock tick
    check_final_day(s, r);
    append_entry_row(s, view);
  } else {
    complete_deferred(s, view, r);
  }
}

}  // namespace

void enter_key(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  const int r = g.row();
  if (g.col() == C::Call) {
    g.setCell(C::Call, r, text::trim(g.cell(C::Call, r)));
    if (g.cell(C::Day, r).empty()) {
      // A real-time entry row not dated yet (no clock tick since it appeared) takes the
      // date now: the duplicate check and the multipliers need the day, not a number.
      if (s.log.Temps_reel && r == g.lastRow())
        date_entry_row(s);
      else
        g.setCell(C::Day, r, guessed_day_number(s));
    }
    s.log.checked_row = r;
    s.log.checked_call = g.cell(C::Call, r);
    s.log.checked_day = g.cell(C::Day, r);
    if (Controle_doublon(s, g.cell(C::Call, r), g.cell(C::Day, r)))
      Calcule_points(s, g.cell(C::Call, r));
    if (Remplit_historique(s, r)) {  // the operator checks what the history gave
      if (g.cell(C::Rst, r).empty()) g.setCell(C::Rst, r, "599");
      g.setCol(C::Name);
      return;
    }
  }
  if (g.col() == C::Club) validite_club(s, g.cell(C::Club, r), r);
  if (g.cell(C::Rst, r).empty()) g.setCell(C::Rst, r, "599");
  int field = missing_field(g, r);
  if (field >= 0)
    g.setCol(field);
  else
    complete(s, view, r);
}
