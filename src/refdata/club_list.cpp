#include "refdata/club_list.h"

#include <algorithm>

#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"

std::vector<std::string> reference_lines(std::string_view bytes, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  do {
    std::size_t nl = bytes.find('\n', i);
    std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    std::size_t len = end - i;
    if (len > 0 && bytes[i + len - 1] == '\r') --len;
    lines.push_back(text::cut(bytes.substr(i, len), width));
    i = nl == std::string_view::npos ? bytes.size() : nl + 1;
  } while (i < bytes.size());
  return lines;
}

std::string Cle_club(std::string_view nom) {
  std::string key = text::cut(nom, kClubNameLength);
  std::erase(key, '-');
  return text::cut(text::trim(key), kClubNameLength);
}

void Charge_clubs(Session& s, std::string_view bytes) {
  std::vector<ClubEntry>& clubs = s.refs.Liste_clubs;
  clubs.clear();
  for (std::string& nom : reference_lines(bytes, kClubNameLength)) {
    std::string cle = Cle_club(nom);
    clubs.push_back(ClubEntry{std::move(nom), std::move(cle)});
  }
  std::vector<std::string>& items = s.start.Club_items;
  items.clear();
  items.push_back("<NM>");
  for (const ClubEntry& c : clubs) items.push_back(c.nom);
  Affiche_clubs(s);
}

void Charge_officiels(Session& s, std::string_view bytes) {
  s.refs.Liste_officiels = reference_lines(bytes, kOfficialCallLength);
}
