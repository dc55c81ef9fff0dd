#include "import/contact_row.h"

#include "model/qso_table.h"
#include "model/text_util.h"

void lay_contact_row(QsoTable& g, int r, const ImportedContact& c) {
  g.setCell(QsoTable::Day, r, format_short_date(c.day));
  g.setCell(QsoTable::Time, r, text::pad2(c.minutes / 60) + ":" + text::pad2(c.minutes % 60));
  g.setCell(QsoTable::QsoNr, r, std::to_string(r));
  g.setCell(QsoTable::Call, r, c.call);
  g.setCell(QsoTable::Rst, r, c.rst);
  g.setCell(QsoTable::Name, r, text::one_line(c.name));
  g.setCell(QsoTable::Club, r, text::one_line(c.club));
  g.setCell(QsoTable::ClubNr, r, text::one_line(c.nr));
}
