#include "import/adif_reader.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

#include "import/exchange.h"
#include "import/log_source.h"
#include "model/text_util.h"

namespace {

// No field of a contact comes near this; a longer value is read to its end and cut.
constexpr std::size_t kMaxKeptValue = 4096;
// A tag's name and length are short; a '<' followed by more is no tag.
constexpr std::size_t kMaxTagText = 64;

using Fields = std::map<std::string, std::string>;

[[noreturn]] void refuse(ImportFault fault, int line, int record, std::string detail = {}) {
  throw ImportFailure{{fault, line, record, std::move(detail)}};
}

struct Tag {
  std::string name;  // in capitals
  long long length = -1;  // -1: a tag without a value (EOH, EOR)
};

class AdifParser {
 public:
  explicit AdifParser(std::istream& in) : src_(in) {}

  ImportedLog read() {
    // Text before the first tag is the header's, which only <EOH> ends.
    skip_blanks();
    const bool header_text = src_.peek() >= 0 && src_.peek() != '<';
    skip_text();
    bool in_header = header_text;
    Fields fields;
    int record_line = src_.line();
    while (src_.peek() >= 0) {
      const int tag_line = src_.line();
      const Tag tag = read_tag(in_header);
      if (tag.name == "EOH") {
        header_ = std::move(fields);
        fields.clear();
        in_header = false;
      } else if (tag.name == "EOR") {
        if (in_header) refuse(ImportFault::NotALog, 1, 0);
        take_record(fields, record_line);
        fields.clear();
      } else {
        if (fields.empty() && !in_header) record_line = tag_line;
        std::string value = read_value(tag, tag_line);
        if (!tag.name.empty()) fields[tag.name] = std::move(value);
      }
      skip_text();
    }
    if (in_header) refuse(ImportFault::NotALog, 1, 0);
    if (!fields.empty()) refuse(ImportFault::TruncatedRecord, record_line, records_ + 1);
    log_.station = station();
    return std::move(log_);
  }

 private:
  void skip_blanks() {
    while (src_.peek() == ' ' || src_.peek() == '\t' || src_.peek() == '\r' || src_.peek() == '\n')
      src_.get();
  }
  // Text between fields means nothing.
  void skip_text() {
    while (src_.peek() >= 0 && src_.peek() != '<') src_.get();
  }

  // <NAME:length[:type]> or <NAME>; the '<' is next.
  Tag read_tag(bool in_header) {
    const int line = src_.line();
    src_.get();
    std::string text;
    int c;
    while ((c = src_.get()) >= 0 && c != '>') {
      if (text.size() >= kMaxTagText || c == '<' || c == '\n') {
        // A header's free text may hold a '<' of its own.
        if (in_header) return Tag{};
        refuse(ImportFault::BadTag, line, records_ + 1, text::cut(text, 20));
      }
      text += static_cast<char>(c);
    }
    if (c < 0) {
      if (in_header) return Tag{};
      refuse(ImportFault::BadTag, line, records_ + 1, text::cut(text, 20));
    }
    Tag tag;
    const std::size_t colon = text.find(':');
    tag.name = text::upper_ascii(text::trim(text.substr(0, colon)));
    if (colon == std::string::npos) {
      if (tag.name != "EOH" && tag.name != "EOR") {
        if (in_header) return Tag{};
        refuse(ImportFault::BadTag, line, records_ + 1, text);
      }
      return tag;
    }
    std::string length = text.substr(colon + 1);
    length = length.substr(0, length.find(':'));
    const auto n = text::parse_int(length);
    if (tag.name.empty() || !n || *n < 0) {
      if (in_header) return Tag{};
      refuse(ImportFault::BadTag, line, records_ + 1, text);
    }
    tag.length = *n;
    return tag;
  }

  // The tag's value: exactly its length in bytes, of which kMaxKeptValue are kept.
  std::string read_value(const Tag& tag, int tag_line) {
    std::string value;
    for (long long i = 0; i < tag.length; ++i) {
      const int c = src_.get();
      if (c < 0) refuse(ImportFault::LengthPastEnd, tag_line, records_ + 1, tag.name);
      if (value.size() < kMaxKeptValue) value += static_cast<char>(c);
    }
    return value;
  }

  static const std::string& get(const Fields& f, const char* name) {
    static const std::string none;
    auto it = f.find(name);
    return it == f.end() ? none : it->second;
  }
  static std::string text_of(const Fields& f, const char* name) {
    return import_text::windows1252_of(text::trim(get(f, name)));
  }

  // This program's own export: its club field holds the club alone, blanks and all.
  bool own_export() const { return text::trim(get(header_, "PROGRAMID")) == "KOVA160M"; }

  // 160 m as loggers name it: "160M" of the ADIF bands, or "160z" as this program's own
  // export writes it, in any case; without a band, a FREQ of 1.8 to 2.0 MHz. No band and
  // no frequency is a contest log's contact.
  static bool on_160m_cw(const Fields& f) {
    const std::string band = text::upper_ascii(text::trim(get(f, "BAND")));
    if (!band.empty() && band != "160M" && band != "160Z") return false;
    const std::string freq = text::trim(get(f, "FREQ"));
    if (band.empty() && !freq.empty()) {
      const double mhz = std::atof(freq.c_str());
      if (mhz < 1.8 || mhz > 2.0) return false;
    }
    const std::string mode = text::upper_ascii(text::trim(get(f, "MODE")));
    return mode.empty() || mode == "CW";
  }

  // Where other loggers put the received exchange: SRX_STRING; else a COMMENT that reads as
  // one (ending with the club number, or NM); the club alone in a field of the region sent
  // (STATE and its kind) when none of these gave one.
  static void read_received_exchange(const Fields& f, std::string exchange, ImportedContact& c) {
    if (exchange.empty()) {
      const std::string comment = text_of(f, "COMMENT");
      const std::vector<std::string> w = import_text::words(comment);
      if (!w.empty() && (import_text::all_digits(w.back()) || text::upper_ascii(w.back()) == "NM"))
        exchange = comment;
    }
    import_text::read_exchange(import_text::words(exchange), c);
    for (const char* field : {"STATE", "VE_PROV", "ARRL_SECT", "CNTY"}) {
      if (!c.club.empty()) break;
      c.club = text::upper_ascii(text_of(f, field));
    }
  }

  void take_record(const Fields& f, int line) {
    if (++records_ > kMaxImportRecords) refuse(ImportFault::TooManyRecords, line, records_);
    if (first_record_.empty()) first_record_ = f;
    auto leave_out = [&](LeftOut why) { log_.left_out.push_back({line, why}); };
    if (!on_160m_cw(f)) return leave_out(LeftOut::OtherBandOrMode);
    ImportedContact c;
    c.line = line;
    c.call = import_text::logged_call(get(f, "CALL"));
    if (c.call.empty()) return leave_out(LeftOut::NoCall);
    const auto day = import_text::date_of(get(f, "QSO_DATE"));
    if (!day) return leave_out(LeftOut::BadDate);
    const auto minutes = import_text::minutes_of(get(f, "TIME_ON"));
    if (!minutes) return leave_out(LeftOut::BadTime);
    c.day = *day;
    c.minutes = *minutes;
    c.rst = text::trim(get(f, "RST_RCVD"));
    c.name = text_of(f, "NAME");
    c.nr = text::trim(get(f, "SRX"));
    const std::string exchange = text_of(f, "SRX_STRING");
    if (own_export())
      c.club = exchange;
    else
      read_received_exchange(f, exchange, c);
    log_.contacts.push_back(std::move(c));
  }

  // The station: the header's fields, else those of the first record.
  std::string station_field(const char* name) const {
    std::string v = text_of(header_, name);
    return v.empty() ? text_of(first_record_, name) : v;
  }

  ImportedStation station() const {
    ImportedStation st;
    const std::string call = import_text::call_of(station_field("STATION_CALLSIGN"));
    const std::string op = import_text::call_of(station_field("OPERATOR"));
    st.indicatif = call.empty() ? op : call;
    st.operateur = op;
    // This program writes "SURNAME First names"; other loggers "First names Surname".
    std::vector<std::string> name = import_text::words(station_field("MY_NAME"));
    if (!name.empty()) {
      auto surname = own_export() ? name.begin() : name.end() - 1;
      st.nom = *surname;
      name.erase(surname);
      for (const std::string& w : name) st.prenom += (st.prenom.empty() ? "" : " ") + w;
    }
    st.rue = station_field("MY_STREET");
    // This program writes "postcode city" into MY_CITY.
    std::string city = station_field("MY_CITY");
    st.zip = station_field("MY_POSTAL_CODE");
    const std::vector<std::string> city_words = import_text::words(city);
    if (st.zip.empty() && city_words.size() > 1 && std::isdigit(static_cast<unsigned char>(city_words[0][0]))) {
      st.zip = city_words[0];
      city = text::trim(city.substr(city.find(city_words[0]) + city_words[0].size()));
    }
    st.ville = city;
    st.pays = station_field("MY_COUNTRY");
    st.classe = station_field("APP_QOR_CATEGORY");
    return st;
  }

  LogSource src_;
  Fields header_;
  Fields first_record_;
  ImportedLog log_;
  std::size_t records_ = 0;
};

}  // namespace

ImportRead read_adif_log(std::istream& in) { return read_with<AdifParser>(in); }
