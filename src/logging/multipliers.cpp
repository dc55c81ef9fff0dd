#include <unordered_set>

#include "refdata/call_sign.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"

namespace {

// One club and day pair, into key; the length prefix keeps "AB"+"C1" apart from "A"+"BC1".
// The caller's key keeps its room from row to row: most rows repeat a pair already counted,
// and only a new pair is copied into the set.
void slot_key(std::string& key, std::string_view club, std::string_view jour) {
  key.clear();
  key += std::to_string(club.size());
  key += ':';
  key.append(club);
  key.append(jour);
}

// One row of the pass. A club counts once a contest day: the pairs are compared whole, in
// a set; the worked-clubs table keeps the first 201 of them, cut to its 10 characters, for
// the clubs panel. Days are compared as contest days: "1" and the date it stands for are one.
void multiplier_row(QsoTable& g, const ContestCalendar& calendar, MultiplierProgress& p, int r,
                    std::string& key) {
  const std::string& club = g.cell(QsoTable::Club, r);
  if (marque_doublon(g.cell(QsoTable::Mul, r))) {
    g.setCell(QsoTable::Mul, r, "*DUPE*");
    return;
  }
  const std::string& call = g.cell(QsoTable::Call, r);
  if (call.empty() || club.empty() || !plausible_call(call)) {
    // No contact, no club or no callsign: no multiplier, whatever the row said before.
    if (!g.cell(QsoTable::Mul, r).empty()) g.setCell(QsoTable::Mul, r, "");
    return;
  }
  if (text::contains(club, "*") || club == "NM") {
    g.setCell(QsoTable::Mul, r, "");
    return;
  }
  const std::string day = calendar.day_key(g.cell(QsoTable::Day, r));
  slot_key(key, club, day);
  if (p.stored.contains(key)) {
    g.setCell(QsoTable::Mul, r, "");
    return;
  }
  p.stored.insert(key);
  if (p.used < TableMultis::kSlots) {
    Multi& slot = p.slots.slots[p.used++];
    slot.club = text::cut(club, TableMultis::kTextLength);
    slot.jour = text::cut(day, TableMultis::kTextLength);
  }
  g.setCell(QsoTable::Mul, r, " " + club);
}

}  // namespace

// A row's mark depends only on the rows above it, so the pass goes on from the settled rows
// as the last pass left them, unless one of them or the contest dates changed since.
void Calcule_multis(Session& s) {
  QsoTable& g = s.Grille;
  MultiplierProgress& p = s.progress.multipliers;
  const ContestCalendar calendar(s.log);
  const std::string dates = contest_dates_text(s.log);
  const int entry = g.lastRow();
  if (p.next_row == 0 || p.next_row > entry || p.contest_dates != dates ||
      g.changes().changedFrom(RowChangeMarks::Multipliers) < p.next_row) {
    p = MultiplierProgress{};
    p.next_row = 1;
    p.contest_dates = dates;
  }
  std::string key;
  for (int r = p.next_row; r < entry; ++r) multiplier_row(g, calendar, p, r, key);
  p.next_row = entry;
  // The row being typed is counted as the next row, then its pair is taken back out of the
  // progress: it may still change. (A copy of the progress would copy every pair counted.)
  const int used = p.used;
  const std::size_t counted = p.stored.size();
  multiplier_row(g, calendar, p, entry, key);
  s.log.Table_multis = p.slots;
  if (p.stored.size() != counted) p.stored.erase(key);  // key still holds the entry's pair
  if (p.used != used) p.slots.slots[--p.used] = Multi{};
  g.changes().caughtUp(RowChangeMarks::Multipliers);
  Affiche_clubs(s);
}
