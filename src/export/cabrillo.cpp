#include "export/cabrillo.h"

#include <sstream>

#include "export/contact_date.h"
#include "export/fixed_width.h"
#include "model/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "shell/log_window_logic.h"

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

void write_header(const Session& s, std::ostream& out) {
  const Station& st = s.station;
  const std::string classe = s.start.Classe_text();
  out << "START-OF-LOG: 3.0" << kEol;
  out << "CREATED-BY: KOVA_160Z V " << Version_programme() << kEol;
  out << "CONTEST: KOVA-160D" << kEol;
  out << "CALLSIGN: " << st.indicatif << kEol;
  out << "CATEGORY-MODE: CW" << kEol;
  out << "CATEGORY: " << st.classe << kEol;
  out << "CATEGORY-OPERATOR: SINGLE-OP" << kEol;
  if (const char* line = power_line(classe)) out << line << kEol;
  out << "CATEGORY-TRANSMITTER: ONE" << kEol;
  if (!text::contains(classe, "D:")) out << "CLUB: " << st.club << kEol;
  out << "NAME: " << st.nom << kEol;
  out << "ADDRESS: " << st.rue << kEol;
  out << "ADDRESS-CITY: " << st.ville << kEol;
  out << "ADDRESS-POSTALCODE: " << st.zip << "  " << kEol;
  out << "EMAIL: " << st.email << kEol;
  out << "OPERATOR: " << st.operateur << kEol;
  out << "SOAPBOX: " << kEol;
}

void write_qso(const Session& s, int row, std::ostream& out) {
  const QsoTable& g = s.Grille;
  const std::string day = date_of_contact(s.log, g.cell(QsoTable::Day, row));
  const std::string& time = g.cell(QsoTable::Time, row);
  Champ_cabrillo(out, "QSO:  1800", 10);
  Champ_cabrillo(out, "CW ", 2);
  Champ_cabrillo(out, text::mid(day, 7, 4) + "-" + text::mid(day, 4, 2) + "-" + text::mid(day, 1, 2),
                 10);
  Champ_cabrillo(out, text::mid(time, 1, 2) + text::mid(time, 4, 2), 4);
  Champ_cabrillo(out, s.station.indicatif, 13);
  Champ_cabrillo(out, "599 ", 4);
  Champ_cabrillo(out, g.cell(QsoTable::Call, row), 13);
  Champ_cabrillo(out, "599", 4);
  Champ_cabrillo(out, g.cell(QsoTable::Name, row), 10);
  Champ_cabrillo(out, g.cell(QsoTable::Club, row) + " " + g.cell(QsoTable::ClubNr, row), 10);
  out << kEol;
}

}  // namespace

void Champ_cabrillo(std::ostream& out, std::string_view text, std::size_t width) {
  out << fixed_width::left(text, width) << ' ';
}

void write_cabrillo(const Session& s, std::ostream& out) {
  write_header(s, out);
  // Every contact row, duplicates included; the entry row is not a contact yet.
  for (int r = 1; r < s.Grille.lastRow(); ++r) write_qso(s, r, out);
  out << "END-OF-LOG:" << kEol;
}

void Export_Cabrillo(Session& s) {
  s.files.Chemin_cabrillo = Base_export(s.files) + ".LOG";
  std::ostringstream out;
  write_cabrillo(s, out);
  text_file::write_or_throw(s.files.Chemin_cabrillo, out.str());
}
