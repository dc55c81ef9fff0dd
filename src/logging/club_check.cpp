/*
 * Matches a typed club against the club list by a key of its letters and digits. It then writes
 * the list's spelling into the row, or marks the club unknown with a trailing "*", and sets the
 * status line.
 */
#include "logging/club_check.h"

#include "logging/marks.h"
#include "session/session.h"
#include "model/text_util.h"

// Only capitals and digits of the first twelve characters count, at most ten kept: "ALPHA-CW 12"
// gives ALPHACW12.
std::string Cle_saisie(std::string_view text) {
  std::string key;
  for (char c : text.substr(0, 12))
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) key += c;
  return text::cut(key, 10);
}

const ClubEntry* listed_club(const Session& s, std::string_view club) {
  const std::string typed = text::trim(club);
  if (typed == "NM") return nullptr;
  const std::string key = Cle_saisie(typed);
  // An empty key (nothing but signs typed) never matches, not even a blank line of the list.
  if (key.empty()) return nullptr;
  for (const ClubEntry& e : s.refs.Liste_clubs)
    if (e.cle == key) return &e;
  return nullptr;
}

void validite_club(Session& s, const std::string& club, int row) {
  if (text::trim(club) == "NM") return;
  QsoTable& g = s.Grille;
  if (const ClubEntry* found = listed_club(s, club)) {
    // A duplicate keeps its spelling and the status.
    if (marque_doublon(g.cell(QsoTable::Mul, row))) return;
    g.setCell(QsoTable::Club, row, found->nom);
    s.display.Statictext1 = " Valid Club ";
  } else {
    g.setCell(QsoTable::Club, row, g.cell(QsoTable::Club, row) + "*");
    s.display.Statictext1 = " Unknown KOVA CLUB..! ";
  }
}
