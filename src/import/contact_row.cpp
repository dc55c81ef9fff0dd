#include "import/contact_row.h"

#include "logging/club_check.h"
#include "logging/score.h"
#include "model/qso_table.h"
#include "model/text_util.h"
#include "refdata/call_sign.h"
#include "session/session.h"

void lay_contact_row(QsoTable& g, int r, const ImportedContact& c) {
  g.setCell(QsoTable::Day, r, format_short_date(c.day));
  g.setCell(QsoTable::Time, r, text::pad2(c.minutes / 60) + ":" + text::pad2(c.minutes % 60));
  g.setCell(QsoTable::QsoNr, r, std::to_string(r));
  // As the grid takes them typed: calls made calls, letters in capitals, one line.
  g.setCell(QsoTable::Call, r, normalised_call(c.call));
  g.setCell(QsoTable::Rst, r, text::trim(text::one_line(c.rst)));
  g.setCell(QsoTable::Name, r, text::upper_ascii(text::trim(text::one_line(c.name))));
  g.setCell(QsoTable::Club, r, text::upper_ascii(text::trim(text::one_line(c.club))));
  g.setCell(QsoTable::ClubNr, r, text::trim(text::one_line(c.nr)));
}

void check_laid_clubs(Session& s) {
  Recompte(s);
  QsoTable& g = s.Grille;
  const std::string status = s.display.Statictext1;
  for (int r = 1; r < g.lastRow(); ++r) {
    const std::string club = g.cell(QsoTable::Club, r);
    if (!club.empty() && !text::contains(club, "*")) validite_club(s, club, r);
  }
  s.display.Statictext1 = status;
}
