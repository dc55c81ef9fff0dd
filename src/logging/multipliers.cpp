#include <unordered_set>

#include "logging/marks.h"
#include "logging/score.h"
#include "model/log_model.h"
#include "model/session.h"
#include "model/text_util.h"

namespace {

// One club and day pair as a slot stores it (each text at most 10 characters); the length
// byte keeps "AB"+"C1" apart from "A"+"BC1".
std::string slot_key(std::string_view club, std::string_view jour) {
  std::string key;
  key.reserve(1 + club.size() + jour.size());
  key += static_cast<char>(club.size());
  key.append(club);
  key.append(jour);
  return key;
}

// One row of the pass. The slots fill from 0 without holes, so "some used slot holds this
// pair" is a set look-up. A slot holds texts cut to 10 characters while the cells are
// compared whole: a longer club or day never finds its own slot and takes a new one on
// every row.
void multiplier_row(QsoTable& g, MultiplierProgress& p, int r) {
  const std::string& club = g.cell(QsoTable::Club, r);
  const std::string& day = g.cell(QsoTable::Day, r);
  if (marque_doublon(g.cell(QsoTable::Mul, r))) {
    g.setCell(QsoTable::Mul, r, "*DUPE*");
    return;
  }
  if (g.cell(QsoTable::Call, r).empty() || club.empty()) return;
  if (text::contains(club, "*") || club == "NM") {
    g.setCell(QsoTable::Mul, r, "");
    return;
  }
  if (club.size() <= TableMultis::kTextLength && day.size() <= TableMultis::kTextLength &&
      p.stored.count(slot_key(club, day))) {
    g.setCell(QsoTable::Mul, r, "");
    return;
  }
  if (p.used == TableMultis::kSlots) return;  // table full: the row is left as it is
  Multi& slot = p.slots.slots[p.used++];
  slot.club = text::cut(club, TableMultis::kTextLength);
  slot.jour = text::cut(day, TableMultis::kTextLength);
  p.stored.insert(slot_key(slot.club, slot.jour));
  g.setCell(QsoTable::Mul, r, " " + club);
}

}  // namespace

// A row's mark depends only on the rows above it, so the pass goes on from the settled rows
// as the last pass left them, unless one of them changed since.
void Calcule_multis(Session& s) {
  QsoTable& g = s.Grille;
  MultiplierProgress& p = s.progress.multipliers;
  const int entry = g.lastRow();
  if (p.next_row == 0 || p.next_row > entry ||
      g.changes().changedFrom(RowChangeMarks::Multipliers) < p.next_row) {
    p = MultiplierProgress{};
    p.next_row = 1;
  }
  for (int r = p.next_row; r < entry; ++r) multiplier_row(g, p, r);
  p.next_row = entry;
  MultiplierProgress with_entry = p;
  multiplier_row(g, with_entry, entry);
  s.log.Table_multis = with_entry.slots;
  g.changes().caughtUp(RowChangeMarks::Multipliers);
  Affiche_clubs(s);
}
