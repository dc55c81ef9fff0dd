#include "export/adif.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "export/contact_moment.h"
#include "model/field_text.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "model/version.h"
#include "radio/rig_protocol.h"

namespace {

constexpr const char* kEol = "\r\n";

// <NAME:length>value. String fields hold ASCII only, so strict readers take the file and the
// length counts the bytes written.
void tag(std::string& out, std::string_view name, std::string_view value) {
  const std::string ascii = field_text::plain_ascii(value);
  out += '<';
  out += name;
  out += ':';
  out += std::to_string(ascii.size());
  out += '>';
  out += ascii;
}

void field(std::string& out, std::string_view name, std::string_view value) {
  tag(out, name, value);
  out += ' ';
}

void write_header(const Session& s, std::ostream& out) {
  // A file that starts with "<" has no header for ADIF readers: one line of text opens it.
  std::string h = "KOVA 160z contest log, ADIF export\r\n";
  h += "<ADIF_VER:5>3.1.2\r\n<CONTEST_ID:8>KOVA160M\r\n<PROGRAMID:8>KOVA160M\r\n";
  tag(h, "PROGRAMVERSION", Version_programme());
  h += kEol;
  tag(h, "APP_QOR_CATEGORY", s.start.Classe_text());
  h += kEol;
  h += "<EOH>\r\n\r\n";
  out << h;
}

// The station's fields open every record.
std::string station_fields(const Session& s) {
  std::string f;
  field(f, "MY_NAME", s.station.nom + " " + s.station.prenom);
  field(f, "MY_STREET", s.start.rue);
  field(f, "MY_CITY", s.start.Zip + " " + s.start.Ville);
  return f;
}

// "1.832500": MHz with the six decimals that keep every Hz of the radio's step.
std::string mhz_text(long long hz) {
  std::string frac = std::to_string(hz % 1'000'000);
  return std::to_string(hz / 1'000'000) + "." + std::string(6 - frac.size(), '0') + frac;
}

bool is_integer(std::string_view v) {
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One record: the contact's call, a real date and a real time (without them logbook programs
// refuse the whole file) and its exchange.
void write_record(const Session& s, const std::string& station, const DatedContact& c,
                  std::string& r) {
  const QsoTable& g = s.Grille;
  const int row = c.row;
  const Date& day = c.when.day;
  const std::string date = std::to_string(day.year) + text::pad2(day.month) + text::pad2(day.day);

  r = station;
  field(r, "CALL", g.cell(QsoTable::Call, row));
  field(r, "NAME", g.cell(QsoTable::Name, row));
  field(r, "QSO_DATE", date);
  field(r, "TIME_ON", hhmm(c.when.minutes));
  r += "<MODE:2>CW ";
  // The radio's frequency when the contact was logged, in MHz, when it was known.
  if (const long long hz = contact_frequency(s, row); hz > 0) field(r, "FREQ", mhz_text(hz));
  // "160m" is the band's value in the ADIF enumeration, so logbook programs accept it.
  r += "<BAND:4>160m ";
  // Every station is sent 599; the grid's report column is what was received.
  r += "<RST_SENT:3>599 ";
  field(r, "RST_RCVD", g.cell(QsoTable::Rst, row));
  field(r, "SRX_STRING", g.cell(QsoTable::Club, row));
  // SRX is a number for ADIF; a club number typed with letters stays out of it.
  const std::string& nr = g.cell(QsoTable::ClubNr, row);
  field(r, "SRX", is_integer(nr) ? nr : std::string());
  r += "<CONTEST_ID:9>KOVA_160z ";
  field(r, "OPERATOR", s.station.indicatif);
  r += "<EOR>";
  r += kEol;
}

}  // namespace

void write_adif(const Session& s, std::ostream& out) {
  write_header(s, out);
  const std::string station = station_fields(s);
  std::string record;
  // Every contact, duplicates included; not the entry row.
  for (const DatedContact& c : dated_contacts(s)) {
    write_record(s, station, c, record);
    out << record;
  }
}

void Export_ADIF(const Session& s) {
  std::ostringstream out;
  write_adif(s, out);
  text_file::write_or_throw(Base_export(s.files) + ".ADI", out.str());
}
