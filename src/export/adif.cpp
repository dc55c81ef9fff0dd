#include "export/adif.h"

#include <sstream>
#include <string_view>

#include "export/contact_date.h"
#include "model/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "shell/log_window_logic.h"

namespace {

constexpr const char* kEol = "\r\n";

// <NAME:length>value — the length counts bytes, one per Windows-1252 character.
void tag(std::ostream& out, std::string_view name, std::string_view value) {
  out << '<' << name << ':' << value.size() << '>' << value;
}

void field(std::ostream& out, std::string_view name, std::string_view value) {
  tag(out, name, value);
  out << ' ';
}

void write_header(const Session& s, std::ostream& out) {
  out << "<ADIF_VER:5>3.1.2" << kEol;
  out << "<CONTEST_ID:8>KOVA160M" << kEol;
  out << "<PROGRAMID:8>KOVA160M" << kEol;
  tag(out, "PROGRAMVERSION", Version_programme());
  out << kEol;
  tag(out, "APP_QOR_CATEGORY", s.start.Classe_text());
  out << kEol;
  out << "<EOH>" << kEol << kEol;
}

void write_record(const Session& s, int row, std::ostream& out) {
  const QsoTable& g = s.Grille;
  const std::string day = date_of_contact(s.log, g.cell(QsoTable::Day, row));
  std::string time = g.cell(QsoTable::Time, row);
  if (auto colon = time.find(':'); colon != std::string::npos) time.erase(colon, 1);

  field(out, "MY_NAME", s.station.nom + " " + s.station.prenom);
  field(out, "MY_STREET", s.start.rue);
  field(out, "MY_CITY", s.start.Zip + " " + s.start.Ville);
  field(out, "CALL", g.cell(QsoTable::Call, row));
  field(out, "NAME", g.cell(QsoTable::Name, row));
  field(out, "QSO_DATE", text::mid(day, 7, 4) + text::mid(day, 4, 2) + text::mid(day, 1, 2));
  field(out, "TIME_ON", time);
  out << "<MODE:2>CW ";
  // "160m" is the band's value in the ADIF enumeration, so logbook programs accept it.
  out << "<BAND:4>160m ";
  field(out, "RST_SENT", g.cell(QsoTable::Rst, row));
  out << "<RST_RCVD:3>599 ";
  field(out, "SRX_STRING", g.cell(QsoTable::Club, row));
  field(out, "SRX", g.cell(QsoTable::ClubNr, row));
  out << "<CONTEST_ID:9>KOVA_160z ";
  field(out, "OPERATOR", s.station.indicatif);
  out << "<EOR>" << kEol;
}

}  // namespace

void write_adif(const Session& s, std::ostream& out) {
  write_header(s, out);
  // Every contact row, duplicates and empty calls included; not the entry row.
  for (int r = 1; r < s.Grille.lastRow(); ++r) write_record(s, r, out);
}

void Export_ADIF(const Session& s) {
  std::ostringstream out;
  write_adif(s, out);
  text_file::write_or_throw(Base_export(s.files) + ".ADI", out.str());
}
