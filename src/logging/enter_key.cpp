#include "refdata/call_sign.h"
#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "logging/entry_keys.h"
#include "logging/entry_messages.h"
#include "logging/entry_rules.h"
#include "logging/history_fill.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "logging/entry_sound.h"
#include "logging/spoken_entry.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "ports/clock.h"

#include <vector>

namespace {

using C = QsoTable::Column;

// The day of a contact whose day was left empty: that of the contact above (below for the
// first one), as deferred entry and an insertion among dated contacts both expect; "1" in
// an empty log.
std::string neighbour_day(const QsoTable& g, int r) {
  for (int k : {r - 1, r + 1})
    if (k >= 1 && k < g.lastRow() && !g.cell(C::Day, k).empty()) return g.cell(C::Day, k);
  return "1";
}

// A contact is logged only with a time of day it can be exported with (00:00 included);
// without one the cursor waits on its time and the status line says why.
bool has_readable_time(Session& s, int r) {
  QsoTable& g = s.Grille;
  const std::string& time = g.cell(C::Time, r);
  if (time_text_complete(time) && read_time_of_day(time) >= 0) return true;
  g.setCol(C::Time);
  s.display.Statictext1 = entry_message(s.station.langue, EntryMessage::TimeMissing,
                                        g.cell(C::QsoNr, r));
  return false;
}

// A logged contact whose call has no callsign shape is flagged until it is corrected.
void flag_call(Session& s, int r) {
  const std::string& call = s.Grille.cell(C::Call, r);
  if (!call.empty() && !plausible_call(call))
    s.display.Statictext1 = entry_message(s.station.langue, EntryMessage::NotACall, call);
}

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
  const bool duplicate = repeats_earlier_contact(s, r);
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
  // The duplicate's message stays until the next call is typed.
  const bool duplicate = marque_doublon(s.Grille.cell(C::Mul, s.Grille.lastRow())) &&
                         s.display.Statictext1.find("DUPE") != std::string::npos;
  const std::string dupe_message = duplicate ? s.display.Statictext1 : std::string();
  Calcule_multis(s);
  Affiche_score(s, view);
  announce(s, spoken_score(s));
  Ajouter1Click(s, view);
  Sauve_fichier(s, view, s.files.Chemin_fichier);
  s.display.Statictext1 = dupe_message;
  s.display.Statictext1_dupe = duplicate;
  s.log.typed_day_row = 0;
  s.log.typed_day.clear();
  flag_call(s, s.Grille.lastRow() - 1);
  s.Grille.setCurrent(C::Call, s.Grille.lastRow());
}

// Deferred entry: a contact takes the day of the contact above unless the operator typed
// this one's day; it is logged once its time is a real time of day (00:00 included).
void complete_deferred(Session& s, LogView& view, int r) {
  QsoTable& g = s.Grille;
  bool typed = s.log.typed_day_row == r && g.cell(C::Day, r) == s.log.typed_day;
  if (g.rowCount() > 2 && !typed) g.setCell(C::Day, r, g.cell(C::Day, r - 1));
  if (!has_readable_time(s, r)) return;  // empty, incomplete or impossible: it stays open
  check_final_day(s, r);
  append_entry_row(s, view);
}

void complete(Session& s, LogView& view, int r) {
  QsoTable& g = s.Grille;
  if (r != g.lastRow()) {  // an older or inserted contact: the file is written later
    if (!has_readable_time(s, r)) return;
    // Its day and call may change the marks of the contacts below it too.
    Recompte(s);
    s.display.Statictext1.clear();
    flag_call(s, r);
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
  s.display.spoken.clear();
  if (g.col() == C::Call) {
    g.setCell(C::Call, r, normalised_call(g.cell(C::Call, r)));
    if (g.cell(C::Day, r).empty()) {
      // A real-time entry row not dated yet (no clock tick since it appeared) takes the
      // date now: the duplicate check and the multipliers need the day, not a number.
      if (s.log.Temps_reel && r == g.lastRow())
        date_entry_row(s);
      else
        g.setCell(C::Day, r, neighbour_day(g, r));
    }
    s.log.checked_row = r;
    s.log.checked_call = g.cell(C::Call, r);
    s.log.checked_day = g.cell(C::Day, r);
    std::vector<int> filled;
    for (int c : {C::Name, C::Club, C::ClubNr})
      if (g.cell(c, r).empty()) filled.push_back(c);
    if (Controle_doublon(s, g.cell(C::Call, r), g.cell(C::Day, r)))
      Calcule_points(s, g.cell(C::Call, r));
    else
      ring(s, EntrySound::Dupe);
    flag_call(s, r);
    const bool from_history = Remplit_historique(s, r);
    std::erase_if(filled, [&](int c) { return g.cell(c, r).empty(); });
    announce(s, spoken_after_call(s, r, filled, from_history));
    if (from_history) {  // the operator checks what the history gave
      if (g.cell(C::Rst, r).empty()) g.setCell(C::Rst, r, "599");
      g.setCol(C::Name);
      return;
    }
  }
  if (g.col() == C::Club) {
    validite_club(s, g.cell(C::Club, r), r);
    const std::string& club = g.cell(C::Club, r);
    if (!club.empty() && club.back() == '*') {
      announce(s, spoken_unknown_club(s.station.langue, club));
      ring(s, EntrySound::UnknownClub);
    }
  }
  if (g.cell(C::Rst, r).empty()) g.setCell(C::Rst, r, "599");
  int field = missing_field(g, r);
  if (field >= 0)
    g.setCol(field);
  else
    complete(s, view, r);
}
