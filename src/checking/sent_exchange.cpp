#include "checking/sent_exchange.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <sstream>

#include "model/text_util.h"

namespace {

constexpr std::size_t kNameWidth = 10;  // the Cabrillo log's name column

std::string without_marks(std::string club) {
  std::erase(club, '*');
  return club;
}

// The plain capital(s) of a Windows-1252 letter, accent dropped: what an ASCII file (ADIF)
// holds of RENÉ is RENE. Other bytes in capitals.
std::string_view plain_capital(unsigned char c, char& one) {
  static const char* const kHigh[64] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",    // C0
      "D", "N", "O", "O", "O", "O", "O", "\xD7", "O", "U", "U", "U", "U", "Y", "TH", "SS",  // D0
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",    // E0
      "D", "N", "O", "O", "O", "O", "O", "\xF7", "O", "U", "U", "U", "U", "Y", "TH", "Y"};  // F0
  if (c >= 0xC0) return kHigh[c - 0xC0];
  switch (c) {
    case 0x8A: case 0x9A: return "S";
    case 0x8C: case 0x9C: return "OE";
    case 0x8E: case 0x9E: return "Z";
    case 0x9F: return "Y";
    default: break;
  }
  one = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
  return {&one, 1};
}

// A name or club as copies compare: capitals without accents, blanks inside made one, none
// around.
std::string plain(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  bool blank = false;
  for (const char c : text::trim_view(t)) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    char one = 0;
    out += plain_capital(static_cast<unsigned char>(c), one);
  }
  return out;
}

std::vector<std::string> fields_of(const std::string& line) {
  const char separator = line.find(';') != std::string::npos ? ';' : ',';
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) fields.push_back(text::trim(field));
  return fields;
}

}  // namespace

Exchange comparable(const Exchange& e) {
  return {text::cut(plain(e.name), kNameWidth), plain(without_marks(e.club)), plain(e.nr)};
}

std::unordered_map<std::string, Exchange> read_members(const std::string& text) {
  std::unordered_map<std::string, Exchange> members;
  std::istringstream lines(text);
  std::string line;
  bool first = true;
  while (std::getline(lines, line)) {
    const std::vector<std::string> f = fields_of(line);
    const bool header = first && !f.empty() &&
                        (text::upper_ascii(f[0]) == "CALL" || text::upper_ascii(f[0]) == "INDICATIF");
    first = false;
    if (header || f.size() < 4 || f[0].empty()) continue;
    members[text::upper_ascii(f[0])] = comparable({f[1], f[2], f[3]});
  }
  return members;
}

bool consensus_of(const std::vector<const Exchange*>& copies, SentExchange& out) {
  std::map<std::tuple<std::string, std::string, std::string>, int> votes;
  for (const Exchange* e : copies) ++votes[{e->name, e->club, e->nr}];
  const auto best = std::max_element(votes.begin(), votes.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const int n = static_cast<int>(copies.size());
  if (best == votes.end() || best->second < 2 || 2 * best->second <= n) return false;
  const auto& [name, club, nr] = best->first;
  out = SentExchange{Exchange{name, club, nr}, false, best->second, n};
  return true;
}

bool differs(const Exchange& copied, const SentExchange& sent) {
  const Exchange& s = sent.exchange;
  const auto field_differs = [&](const std::string& a, const std::string& b) {
    return (!b.empty() || !sent.from_members) && a != b;
  };
  return field_differs(copied.name, s.name) || field_differs(copied.club, s.club) ||
         field_differs(copied.nr, s.nr);
}

std::string exchange_text(const Exchange& e) {
  std::string out = e.name;
  for (const std::string* f : {&e.club, &e.nr})
    if (!f->empty()) out += (out.empty() ? "" : " ") + *f;
  return out;
}
