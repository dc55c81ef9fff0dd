#include "export/cabrillo.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "export/contact_moment.h"
#include "model/field_text.h"
#include "export/fixed_width.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "model/version.h"

namespace {

constexpr const char* kEol = "\r\n";

// The power line depends on the category chosen; a non-member has a club line instead.
const char* power_line(const std::string& classe) {
  if (text::contains(classe, "A:")) return "CATEGORY-POWER: HIGH";
  if (text::contains(classe, "B:")) return "CATEGORY-POWER: LOW";
  if (text::contains(classe, "C:")) return "CATEGORY-POWER: QRP";
  if (text::contains(classe, "D:")) return "CLUB: NM";
  if (text::contains(classe, "E:")) return "CATEGORY-POWER: QRP";
  return nullptr;
}

// One header line; a value never breaks its line, whatever the log holds.
void line(std::ostream& out, std::string_view tag, std::string_view value = {}) {
  out << tag << field_text::blank_controls(value) << kEol;
}

void write_header(const Session& s, std::ostream& out) {
  const Station& st = s.station;
  const std::string classe = s.start.Classe_text();
  line(out, "START-OF-LOG: 3.0");
  line(out, "CREATED-BY: KOVA_160Z V ", Version_programme());
  line(out, "CONTEST: KOVA-160D");
  line(out, "CALLSIGN: ", st.indicatif);
  line(out, "CATEGORY-MODE: CW");
  line(out, "CATEGORY: ", st.classe);
  line(out, "CATEGORY-OPERATOR: SINGLE-OP");
  if (const char* power = power_line(classe)) line(out, power);
  line(out, "CATEGORY-TRANSMITTER: ONE");
  if (!text::contains(classe, "D:")) line(out, "CLUB: ", st.club);
  line(out, "NAME: ", st.nom);
  line(out, "ADDRESS: ", st.rue);
  line(out, "ADDRESS-CITY: ", st.ville);
  line(out, "ADDRESS-POSTALCODE: ", st.zip + "  ");
  line(out, "EMAIL: ", st.email);
  line(out, "OPERATOR: ", st.operateur);
  line(out, "SOAPBOX: ");
}

// The call columns are as wide as the longest call they hold, at least 13: no call is cut
// and every QSO line of the file keeps its columns.
struct CallWidths {
  std::size_t own = 13;
  std::size_t worked = 13;
};

CallWidths call_widths(const Session& s, const std::vector<DatedContact>& contacts) {
  CallWidths w;
  w.own = std::max(w.own, s.station.indicatif.size());
  for (const DatedContact& c : contacts)
    w.worked = std::max(w.worked, s.Grille.cell(QsoTable::Call, c.row).size());
  return w;
}

std::string iso_date(const Date& d) {
  return std::to_string(d.year) + "-" + text::pad2(d.month) + "-" + text::pad2(d.day);
}

void write_qso(const Session& s, const DatedContact& c, const CallWidths& widths,
               std::ostream& out) {
  const QsoTable& g = s.Grille;
  const int row = c.row;
  Champ_cabrillo(out, "QSO:  1800", 10);
  Champ_cabrillo(out, "CW ", 2);
  Champ_cabrillo(out, iso_date(c.when.day), 10);
  Champ_cabrillo(out, hhmm(c.when.minutes), 4);
  Champ_cabrillo(out, s.station.indicatif, widths.own);
  Champ_cabrillo(out, "599 ", 4);
  Champ_cabrillo(out, g.cell(QsoTable::Call, row), widths.worked);
  Champ_cabrillo(out, "599", 4);
  Champ_cabrillo(out, g.cell(QsoTable::Name, row), 10);
  // The exchange is the last field: padded to its width but never cut, so the member number
  // the committee scores stays whole and no column after it moves.
  const std::string exchange = g.cell(QsoTable::Club, row) + " " + g.cell(QsoTable::ClubNr, row);
  Champ_cabrillo(out, exchange, std::max<std::size_t>(10, exchange.size()));
  out << kEol;
}

}  // namespace

void Champ_cabrillo(std::ostream& out, std::string_view text, std::size_t width) {
  out << fixed_width::left(field_text::blank_controls(text), width) << ' ';
}

void write_cabrillo(const Session& s, std::ostream& out) {
  write_header(s, out);
  // Every contact, duplicates included; the entry row is not a contact yet, and a row
  // without a call is no contact.
  const std::vector<DatedContact> contacts = dated_contacts(s);
  const CallWidths widths = call_widths(s, contacts);
  for (const DatedContact& c : contacts) write_qso(s, c, widths, out);
  out << "END-OF-LOG:" << kEol;
}

void Export_Cabrillo(Session& s) {
  s.files.Chemin_cabrillo = Base_export(s.files) + ".LOG";
  std::ostringstream out;
  write_cabrillo(s, out);
  text_file::write_or_throw(s.files.Chemin_cabrillo, out.str());
}
