/*
 * Fills the worked-clubs table in the first free slot, an empty club marking a slot as free.
 */
#include "model/table_multis.h"

#include "model/text_util.h"

bool TableMultis::add(const std::string& club, const std::string& jour) {
  for (Multi& m : slots) {
    if (m.club.empty()) {
      m.club = text::cut(club, kTextLength);
      m.jour = text::cut(jour, kTextLength);
      return true;
    }
  }
  return false;
}
