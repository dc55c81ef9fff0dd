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

}  // namespace

void Calcule_multis(Session& s) {
  QsoTable& g = s.Grille;
  TableMultis& t = s.log.Table_multis;
  t.clear();
  // The slots fill from 0 without holes, so "some used slot holds this pair" is a set
  // look-up. A slot holds texts cut to 10 characters while the cells are compared whole:
  // a longer club or day never finds its own slot and takes a new one on every row.
  std::unordered_set<std::string> stored;
  int used = 0;
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::string& club = g.cell(QsoTable::Club, r);
    const std::string& day = g.cell(QsoTable::Day, r);
    if (marque_doublon(g.cell(QsoTable::Mul, r))) {
      g.setCell(QsoTable::Mul, r, "*DUPE*");
      continue;
    }
    if (g.cell(QsoTable::Call, r).empty() || club.empty()) continue;
    if (text::contains(club, "*") || club == "NM") {
      g.setCell(QsoTable::Mul, r, "");
      continue;
    }
    if (club.size() <= TableMultis::kTextLength && day.size() <= TableMultis::kTextLength &&
        stored.count(slot_key(club, day))) {
      g.setCell(QsoTable::Mul, r, "");
      continue;
    }
    if (used == TableMultis::kSlots) continue;  // table full: the row is left as it is
    Multi& slot = t.slots[used++];
    slot.club = text::cut(club, TableMultis::kTextLength);
    slot.jour = text::cut(day, TableMultis::kTextLength);
    stored.insert(slot_key(slot.club, slot.jour));
    g.setCell(QsoTable::Mul, r, " " + club);
  }
  Affiche_clubs(s);
}
