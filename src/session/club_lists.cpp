/*
 * Turns the bytes of the club and official-station lists into session lists; the clubs also refill
 * the start window's choices and the clubs panel.
 */
#include "session/club_lists.h"

#include "refdata/club_list.h"
#include "session/log_model.h"
#include "session/session.h"

void Charge_clubs(Session& s, std::string_view bytes) {
  std::vector<ClubEntry>& clubs = s.refs.Liste_clubs;
  clubs.clear();
  for (std::string& nom : reference_lines(bytes, kClubNameLength)) {
    std::string cle = Cle_club(nom);
    clubs.push_back(ClubEntry{std::move(nom), std::move(cle)});
  }
  // "<NM>" takes index 0, so a club's item index is its list position plus one.
  std::vector<std::string>& items = s.start.Club_items;
  items.clear();
  items.push_back("<NM>");
  for (const ClubEntry& c : clubs) items.push_back(c.nom);
  Affiche_clubs(s);
}

void Charge_officiels(Session& s, std::string_view bytes) {
  s.refs.Liste_officiels = reference_lines(bytes, kOfficialCallLength);
}
