#include "import/contact_row.h"

#include <string_view>
#include <unordered_map>

#include "logging/club_check.h"
#include "refdata/reference_data.h"
#include "logging/score.h"
#include "model/qso_table.h"
#include "model/text_util.h"
#include "refdata/call_sign.h"
#include "session/session.h"

std::string laid_cell(LaidText which, std::string_view text) {
  // As the grid takes them typed: calls made calls, letters in capitals, one line.
  switch (which) {
    case LaidText::Call: return normalised_call(text);
    case LaidText::Name:
    case LaidText::Club: return text::upper_ascii(text::trim(text::one_line(text)));
    case LaidText::Rst:
    case LaidText::Nr: break;
  }
  return text::trim(text::one_line(text));
}

std::string laid_time(int minutes) { return text::pad2(minutes / 60) + ":" + text::pad2(minutes % 60); }

void lay_contact_row(QsoTable& g, int r, const ImportedContact& c) {
  g.setCell(QsoTable::Day, r, format_short_date(c.day));
  g.setCell(QsoTable::Time, r, laid_time(c.minutes));
  g.setCell(QsoTable::QsoNr, r, std::to_string(r));
  g.setCell(QsoTable::Call, r, laid_cell(LaidText::Call, c.call));
  g.setCell(QsoTable::Rst, r, laid_cell(LaidText::Rst, c.rst));
  g.setCell(QsoTable::Name, r, laid_cell(LaidText::Name, c.name));
  g.setCell(QsoTable::Club, r, laid_cell(LaidText::Club, c.club));
  g.setCell(QsoTable::ClubNr, r, laid_cell(LaidText::Nr, c.nr));
}

namespace {

// Whether a laid row holds a club of the list written otherwise than the list writes it:
// only such a row's check asks whether it is a duplicate (a duplicate keeps its spelling).
bool a_club_needs_the_duplicates(const Session& s) {
  const QsoTable& g = s.Grille;
  std::unordered_map<std::string_view, bool> needs;  // by club text: a log repeats its clubs
  for (int r = 1; r < g.lastRow(); ++r) {
    const std::string& club = g.cell(QsoTable::Club, r);
    if (club.empty() || text::contains(club, "*")) continue;
    auto [at, fresh] = needs.try_emplace(club, false);
    if (fresh) {
      const ClubEntry* listed = listed_club(s, club);
      at->second = listed && listed->nom != club;
    }
    if (at->second) return true;
  }
  return false;
}

}  // namespace

void check_laid_clubs(Session& s) {
  // The duplicates known first, as when typed; unless no club's check depends on them.
  if (a_club_needs_the_duplicates(s)) Recompte(s);
  QsoTable& g = s.Grille;
  const std::string status = s.display.Statictext1;
  for (int r = 1; r < g.lastRow(); ++r) {
    const std::string club = g.cell(QsoTable::Club, r);
    if (!club.empty() && !text::contains(club, "*")) validite_club(s, club, r);
  }
  s.display.Statictext1 = status;
}
