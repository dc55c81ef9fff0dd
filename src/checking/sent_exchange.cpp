#include "checking/sent_exchange.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

#include "import/imported_log.h"
#include "model/text_util.h"

namespace {

constexpr std::size_t kNameWidth = 10;  // the Cabrillo log's name column
constexpr std::size_t kTailWidth = 10;  // its "club nr" column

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

}  // namespace

std::string comparable_name(std::string_view name) { return text::cut(plain(name), kNameWidth); }
std::string comparable_club(std::string_view club) { return plain(without_marks(std::string(club))); }
std::string comparable_nr(std::string_view nr) { return plain(nr); }

Exchange comparable(const Exchange& e) {
  return {comparable_name(e.name), comparable_club(e.club), comparable_nr(e.nr)};
}

ComparableTexts::ComparableTexts(const TextPool& texts) {
  name_.reserve(texts.size());
  club_.reserve(texts.size());
  nr_.reserve(texts.size());
  for (TextId id = 0; id < texts.size(); ++id) {
    name_.push_back(comparable_name(texts.text(id)));
    club_.push_back(comparable_club(texts.text(id)));
    nr_.push_back(comparable_nr(texts.text(id)));
  }
}

std::unordered_map<std::string, Exchange> comparable_members(const MembersList& list) {
  std::unordered_map<std::string, Exchange> members;
  for (const auto& [call, exchange] : list.members) members[call] = comparable(exchange);
  return members;
}

std::unordered_map<std::string, Exchange> read_members(const std::string& text) {
  return comparable_members(read_members_list(text));
}

PartFlags parts_held(const std::vector<ReceivedContact>& contacts, const TextPool& texts) {
  PartFlags held{};
  const auto given = [&](TextId id) { return !text::trim_view(texts.text(id)).empty(); };
  for (const ReceivedContact& c : contacts) {
    held[kName] = held[kName] || given(c.name);
    held[kClub] = held[kClub] || given(c.club);
    held[kNr] = held[kNr] || given(c.nr);
  }
  return held;
}

CopiedExchange copied_exchange(Exchange comparable, bool cabrillo, const PartFlags& held) {
  CopiedExchange out{std::move(comparable), false, held};
  const Exchange& e = out.exchange;
  out.tail_cut = cabrillo && e.club.size() + (e.nr.empty() ? 0 : 1 + e.nr.size()) >= kTailWidth;
  return out;
}

SentExchange sent_from_members(const Exchange& member) {
  SentExchange sent;
  sent.exchange = member;
  sent.from_members = true;
  sent.known = {!member.name.empty(), !member.club.empty(), !member.nr.empty()};
  return sent;
}

namespace {

const std::string& part_of(const Exchange& e, int part) {
  return part == kName ? e.name : part == kClub ? e.club : e.nr;
}
std::string& part_of(Exchange& e, int part) {
  return part == kName ? e.name : part == kClub ? e.club : e.nr;
}

// Whether a copy's part may be the start of what was sent: the club when it fills the cut
// width alone, the number whenever the width was filled.
bool part_cut(const CopiedExchange& c, int part) {
  if (!c.tail_cut) return false;
  return part == kNr || (part == kClub && c.exchange.nr.empty());
}

// Whether two values of a part agree: the same, or one the cut start of the other.
bool agree(const std::string& a, bool a_cut, const std::string& b, bool b_cut) {
  return a == b || (a_cut && b.starts_with(a)) || (b_cut && a.starts_with(b));
}

}  // namespace

bool consensus_of(const std::vector<const CopiedExchange*>& copies, SentExchange& out) {
  out = SentExchange{};
  bool any = false;
  for (int part = 0; part < kExchangeParts; ++part) {
    // The values held, each with whether every copy of it was cut.
    std::map<std::string, bool> values;
    int n = 0;
    for (const CopiedExchange* c : copies) {
      if (!c->held[static_cast<std::size_t>(part)]) continue;
      ++n;
      const auto [at, fresh] = values.try_emplace(part_of(c->exchange, part), true);
      at->second = at->second && part_cut(*c, part);
    }
    const std::string* best = nullptr;
    bool best_cut = false;
    int best_support = 0;
    for (const auto& [value, cut] : values) {
      int support = 0;
      for (const CopiedExchange* c : copies)
        if (c->held[static_cast<std::size_t>(part)] &&
            agree(part_of(c->exchange, part), part_cut(*c, part), value, cut))
          ++support;
      // On a tie a whole value before a cut one, then the longer.
      if (!best || support > best_support ||
          (support == best_support && std::tuple(!cut, value.size()) > std::tuple(!best_cut, best->size()))) {
        best = &value;
        best_cut = cut;
        best_support = support;
      }
    }
    if (!best || best_support < 2 || 2 * best_support <= n) continue;
    const auto p = static_cast<std::size_t>(part);
    part_of(out.exchange, part) = *best;
    out.known[p] = true;
    out.cut[p] = best_cut;
    out.agreeing[p] = best_support;
    out.copies[p] = n;
    any = true;
  }
  return any;
}

PartFlags wrong_parts(const CopiedExchange& copied, const SentExchange& sent) {
  PartFlags wrong{};
  const Exchange& c = copied.exchange;
  const Exchange& s = sent.exchange;
  // The club and number cut together: right when the copy is the start of "club nr".
  if (copied.tail_cut && sent.known[kClub] && sent.known[kNr] && copied.held[kClub]) {
    const std::string mine = c.club + (c.nr.empty() ? "" : " " + c.nr);
    const std::string theirs = s.club + (s.nr.empty() ? "" : " " + s.nr);
    if (theirs.starts_with(mine)) return {c.name != s.name && copied.held[kName] && sent.known[kName], false, false};
  }
  for (int part = 0; part < kExchangeParts; ++part) {
    const auto p = static_cast<std::size_t>(part);
    if (!copied.held[p] || !sent.known[p]) continue;
    wrong[p] = !agree(part_of(c, part), part_cut(copied, part), part_of(s, part), sent.cut[p]);
  }
  return wrong;
}

std::string exchange_text(const Exchange& e) {
  std::string out = e.name;
  for (const std::string* f : {&e.club, &e.nr})
    if (!f->empty()) out += (out.empty() ? "" : " ") + *f;
  return out;
}
