#include "model/text_util.h"

#include <charconv>

#include "model/nearest_letter.h"

namespace text {

std::string_view trim_view(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string trim(std::string_view s) { return std::string(trim_view(s)); }

std::string cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

std::optional<long long> parse_int(std::string_view s) {
  std::string t = trim(s);
  std::string_view v = t;
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return std::nullopt;
  long long value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return value;
}

int to_int_or(std::string_view s, int fallback) {
  auto v = parse_int(s);
  if (!v || *v > 2147483647LL || *v < -2147483648LL) return fallback;
  return static_cast<int>(*v);
}

std::string mid(std::string_view s, std::size_t from_1based, std::size_t count) {
  if (from_1based == 0 || from_1based > s.size()) return {};
  return std::string(s.substr(from_1based - 1, count));
}

std::string pad2(int value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? "0" + s : s;
}

std::string upper_ascii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string one_line(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return r;
}

namespace {

// Number of continuation bytes after a UTF-8 lead byte; -1 for a byte that cannot lead.
int continuation_bytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return -1;
}

// One UTF-8 character from at, which moves past it (one byte only when it is not UTF-8).
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& at) {
  unsigned char lead = static_cast<unsigned char>(s[at]);
  int extra = continuation_bytes(lead);
  bool valid = extra >= 0 && at + static_cast<std::size_t>(extra) < s.size();
  char32_t u = extra <= 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; valid && k <= extra; ++k) {
    unsigned char c = static_cast<unsigned char>(s[at + static_cast<std::size_t>(k)]);
    valid = (c & 0xC0) == 0x80;
    u = (u << 6) | (c & 0x3F);
  }
  // An overlong form is no character: it would smuggle an ASCII byte past the check.
  static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  if (valid && u < kSmallest[extra]) valid = false;
  at += valid ? static_cast<std::size_t>(extra) + 1 : 1;
  if (!valid) return std::nullopt;
  return u;
}

// Around a name spelt in UTF-8 inside a shown text: two bytes Windows-1252 leaves unused,
// that nothing typed or read becomes.
constexpr char kNameOpen = '\x81';
constexpr char kNameClose = '\x8D';

}  // namespace

char from_unicode(char32_t u) { return letter_1252(u).byte; }

std::string from_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::optional<char32_t> u = next_utf8(s, i);
    out.push_back(u ? from_unicode(*u) : '?');
  }
  return out;
}

std::string shown_name(std::string_view utf8) {
  bool whole = true, exact = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> u = next_utf8(utf8, i);
    whole = whole && u;
    exact = exact && u && letter_1252(*u).fit == LetterFit::Exact;
  }
  if (exact || !whole) return from_utf8(utf8);
  return kNameOpen + std::string(utf8) + kNameClose;
}

std::u32string shown_unicode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A stray opening byte (read from a file, not put in by shown_name) is an unused byte.
    if (text[i] != kNameOpen || text.find(kNameClose, i + 1) == std::string_view::npos) {
      out.push_back(to_unicode(text[i++]));
      continue;
    }
    // The name's letters up to the closing byte, which no UTF-8 letter starts with.
    for (++i; i < text.size() && text[i] != kNameClose;) {
      const std::optional<char32_t> u = next_utf8(text, i);
      out.push_back(u ? *u : U'\uFFFD');
    }
    if (i < text.size()) ++i;
  }
  return out;
}

void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace text
