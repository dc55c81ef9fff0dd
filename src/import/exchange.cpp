/*
 * Shared text readers for imported logs. They split text at blanks, recode UTF-8 to Windows-1252,
 * recognise calls, parse dates and times, and split a received exchange from its end into name,
 * club and number.
 */
#include "import/exchange.h"

#include <algorithm>

#include "import/imported_log.h"
#include "model/text_util.h"

namespace import_text {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Digits only: every caller checks all_digits first, and at most four digits keep the value small.
int number(std::string_view t) {
  int v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

// The length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int utf8_length(unsigned char lead) {
  // C0, C1 and F5 up never lead a well-formed UTF-8 sequence.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// True only for well-formed UTF-8 with at least one multibyte sequence, so plain ASCII or a lone
// Windows-1252 byte stays as it is; C3 89 passes, as 0x89 masked with C0 gives 80.
bool is_utf8_beyond_ascii(std::string_view t) {
  bool beyond = false;
  for (std::size_t i = 0; i < t.size();) {
    const int n = utf8_length(static_cast<unsigned char>(t[i]));
    if (n == 0 || i + n > t.size()) return false;
    for (int k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
    beyond = beyond || n > 1;
    i += n;
  }
  return beyond;
}

std::string joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  std::string out;
  for (auto it = from; it != to; ++it) out += (out.empty() ? "" : " ") + *it;
  return out;
}

}  // namespace

bool all_digits(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), is_digit);
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

std::string windows1252_of(std::string_view text) {
  return is_utf8_beyond_ascii(text) ? text::from_utf8(text) : std::string(text);
}

std::string call_of(std::string_view text) {
  const std::string call = text::upper_ascii(text::trim(text));
  bool letter = false, digit = false;
  for (char c : call) {
    if (c >= 'A' && c <= 'Z')
      letter = true;
    else if (is_digit(c))
      digit = true;
    else if (c != '/')
      return {};
  }
  // An empty text has no letter, so front() and back() are reached only on a non-empty call; "599"
  // and "/F6" give empty.
  if (!letter || !digit || call.front() == '/' || call.back() == '/') return {};
  return call;
}

std::string logged_call(std::string_view text) {
  return text::upper_ascii(text::one_line(text::trim(text)));
}

std::optional<Date> date_of(std::string_view text) {
  std::string t(text::trim(text));
  // The dashed form loses its dashes at 4 and 7 before the eight-digit check.
  if (t.size() == 10 && t[4] == '-' && t[7] == '-') t = t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2);
  if (t.size() != 8 || !all_digits(t)) return std::nullopt;
  const Date d{number(t.substr(0, 4)), number(t.substr(4, 2)), number(t.substr(6, 2))};
  // The short date text holds only real dates: read it back to check the day of the month.
  if (d.year < 1930 || parse_short_date(format_short_date(d)) != d) return std::nullopt;
  return d;
}

std::optional<int> minutes_of(std::string_view text) {
  std::string t(text::trim(text));
  t.erase(std::remove(t.begin(), t.end(), ':'), t.end());
  if ((t.size() != 4 && t.size() != 6) || !all_digits(t)) return std::nullopt;
  const int h = number(t.substr(0, 2)), m = number(t.substr(2, 2));
  // Seconds are checked, then dropped: "200530" gives 20 * 60 + 5 = 1205.
  const int sec = t.size() == 6 ? number(t.substr(4, 2)) : 0;
  if (h > 23 || m > 59 || sec > 59) return std::nullopt;
  return h * 60 + m;
}

void read_exchange(const std::vector<std::string>& exchange, ImportedContact& c) {
  auto first = exchange.begin();
  auto last = exchange.end();
  // A last word with any digit is the number; it is dropped from the words even when the contact
  // already has one.
  if (first != last && std::any_of(last[-1].begin(), last[-1].end(), is_digit)) {
    if (c.nr.empty()) c.nr = last[-1];
    --last;
  }
  if (first == last) return;
  // last still at the end means no number word was found: "JEAN" alone becomes the name, while
  // "NM" alone falls through to become the club.
  if (last - first == 1 && last == exchange.end() && c.nr.empty() && c.name.empty() &&
      text::upper_ascii(*first) != "NM") {
    c.name = *first;
    return;
  }
  // Read from its end: the club is the word before the number, the words before it the
  // name, unless the file gave the name apart.
  c.club = text::upper_ascii(*--last);
  // "JEAN ALPHA-CW 12" gives nr 12, club ALPHA-CW and name JEAN.
  if (c.name.empty()) c.name = joined(first, last);
}

}  // namespace import_text
