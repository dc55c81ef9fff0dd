#include "import/cabrillo_reader.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "import/exchange.h"
#include "import/log_source.h"
#include "model/text_util.h"

namespace {

[[noreturn]] void refuse(ImportFault fault, int line) {
  throw ImportFailure{{fault, line, 0, {}}};
}

// Whether text is tag in any case (tag in capitals).
bool same_ascii(std::string_view text, std::string_view tag) {
  if (text.size() != tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != tag[i]) return false;
  }
  return true;
}

bool starts_with(std::string_view line, std::string_view tag) {
  return line.size() >= tag.size() && same_ascii(line.substr(0, tag.size()), tag);
}

// A word of a line (which outlives it) with where it starts.
struct Word {
  std::string_view text;
  std::size_t at;
};

// The words of a line into out, which keeps its room from line to line.
void words_at(const std::string& line, std::vector<Word>& out) {
  out.clear();
  const std::string_view all(line);
  std::size_t i = 0;
  while (i < all.size()) {
    while (i < all.size() && (all[i] == ' ' || all[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < all.size() && all[i] != ' ' && all[i] != '\t') ++i;
    if (i > start) out.push_back({all.substr(start, i - start), start});
  }
}

std::string right_trimmed(std::string t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return t;
}

bool is_report(std::string_view t) {
  if (t.size() < 2 || t.size() > 3) return false;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == 'N' || c == 'n')) return false;
  return true;
}

bool on_160m_cw(std::string_view freq, std::string_view mode) {
  const double khz = std::atof(std::string(freq).c_str());
  return khz >= 1800 && khz <= 2000 && same_ascii(mode, "CW");
}

class CabrilloParser {
 public:
  explicit CabrilloParser(std::istream& in) : src_(in) {}

  ImportedLog read() {
    log_.format = LogFormat::Cabrillo;
    std::string line;
    int last_line = 0;
    for (int number = src_.line(); src_.read_line(line); number = src_.line()) {
      last_line = number;
      const std::string_view t = text::trim_view(line);
      if (t.empty()) continue;
      if (!started_) {
        if (!starts_with(t, "START-OF-LOG:")) refuse(ImportFault::NotALog, last_line);
        started_ = true;
      } else if (starts_with(t, "END-OF-LOG:")) {
        return std::move(log_);
      } else if (starts_with(t, "QSO:")) {
        take_qso(line, last_line);
      } else {
        take_header(t);
      }
    }
    refuse(started_ ? ImportFault::TruncatedLog : ImportFault::NotALog, std::max(last_line, 1));
  }

 private:
  void take_header(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    const std::string tag = text::upper_ascii(text::trim(line.substr(0, colon)));
    const std::string value = import_text::windows1252_of(text::trim(line.substr(colon + 1)));
    ImportedStation& st = log_.station;
    auto first = [&](std::string& field) {
      if (field.empty()) field = value;
    };
    if (tag == "CREATED-BY") own_ = starts_with(value, "KOVA_160Z");
    else if (tag == "CALLSIGN") st.indicatif = import_text::call_of(value);
    else if (tag == "OPERATOR" || tag == "OPERATORS") {
      const std::vector<std::string> ops = import_text::words(value);
      if (!ops.empty()) st.operateur = import_text::call_of(ops.front());
    } else if (tag == "NAME") st.nom = value;
    else if (tag == "ADDRESS") first(st.rue);
    else if (tag == "ADDRESS-CITY") st.ville = value;
    else if (tag == "ADDRESS-POSTALCODE") st.zip = value;
    else if (tag == "ADDRESS-COUNTRY") st.pays = value;
    else if (tag == "EMAIL") st.email = value;
    else if (tag == "CLUB") st.club = value == "NM" ? std::string() : value;
    else if (tag == "CATEGORY") st.classe = value;
    else if (tag == "CATEGORY-POWER") st.power = text::upper_ascii(value);
    else if (tag == "CLAIMED-SCORE") st.claimed_score = value;
  }

  void take_qso(const std::string& line, int number) {
    if (++records_ > kMaxImportRecords) refuse(ImportFault::TooManyRecords, number);
    auto leave_out = [&](LeftOut why) { log_.left_out.push_back({number, why}); };
    words_at(line, words_);
    const std::vector<Word>& w = words_;
    // QSO: freq mode date time own-call sent-exchange... call ...
    if (w.size() < 5) return leave_out(LeftOut::BadDate);
    if (!on_160m_cw(w[1].text, w[2].text)) return leave_out(LeftOut::OtherBandOrMode);
    ImportedContact c;
    c.line = number;
    // A log's lines repeat their date: read once a run.
    if (w[3].text != date_text_) {
      date_text_ = w[3].text;
      date_ = import_text::date_of(date_text_);
    }
    const std::optional<Date> day = date_;
    if (!day) return leave_out(LeftOut::BadDate);
    const auto minutes = import_text::minutes_of(w[4].text);
    if (!minutes) return leave_out(LeftOut::BadTime);
    c.day = *day;
    c.minutes = *minutes;
    const std::size_t call = own_ ? own_call_word(w) : worked_call(w);
    if (call == 0) return leave_out(LeftOut::NoCall);
    c.call = import_text::logged_call(w[call].text);
    std::size_t next = call + 1;
    if (next < w.size() && is_report(w[next].text)) c.rst = std::string(w[next++].text);
    if (!(own_ && own_columns(line, w, next, c))) {
      exchange_.clear();
      for (std::size_t i = next; i < w.size(); ++i)
        exchange_.push_back(import_text::windows1252_of(w[i].text));
      import_text::read_exchange(exchange_, c);
    }
    log_.contacts.push_back(std::move(c));
  }

  // The word that holds the worked call, 0 when none does. An exchange as wide on both sides
  // puts it in the middle of what follows the own call; else it is the first call after
  // the sent exchange.
  static std::size_t worked_call(const std::vector<Word>& w) {
    constexpr std::size_t kSent = 6;  // the first word of the sent exchange
    if (w.size() <= kSent + 1) return 0;
    const std::size_t rest = w.size() - kSent;
    if (rest % 2 == 1) {
      const std::size_t middle = kSent + rest / 2;
      if (!import_text::call_of(w[middle].text).empty()) return middle;
    }
    for (std::size_t i = kSent + 1; i < w.size(); ++i)
      if (!import_text::call_of(w[i].text).empty()) return i;
    return 0;
  }

  // This program sends the report alone: the call follows it, whatever its shape.
  static std::size_t own_call_word(const std::vector<Word>& w) {
    constexpr std::size_t kCall = 7;
    return w.size() > kCall ? kCall : 0;
  }

  // This program's own columns after the received report: the name in ten columns, then
  // the club and the number, so that a name or club with blanks comes back whole.
  static bool own_columns(const std::string& line, const std::vector<Word>& w, std::size_t next,
                          ImportedContact& c) {
    if (c.rst.empty()) return false;
    const std::size_t name_at = w[next - 1].at + w[next - 1].text.size() + 2;
    if (name_at > line.size() || line.substr(name_at - 2, 2) != "  ") return false;
    c.name = right_trimmed(line.substr(name_at, 10));
    const std::string exchange = name_at + 11 <= line.size() ? right_trimmed(line.substr(name_at + 11)) : "";
    const std::size_t blank = exchange.rfind(' ');
    const std::string last = blank == std::string::npos ? exchange : exchange.substr(blank + 1);
    if (blank != std::string::npos && last.find_first_of("0123456789") != std::string::npos) {
      c.club = exchange.substr(0, blank);
      c.nr = last;
    } else {
      c.club = exchange;
    }
    return true;
  }

  LogSource src_;
  ImportedLog log_;
  std::vector<Word> words_;          // of the line read, kept from line to line
  std::vector<std::string> exchange_;
  std::string date_text_;  // the last date read, and what it is
  std::optional<Date> date_;
  bool started_ = false;
  bool own_ = false;
  std::size_t records_ = 0;
};

}  // namespace

ImportRead read_cabrillo_log(std::istream& in) { return read_with<CabrilloParser>(in); }
