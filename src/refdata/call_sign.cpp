/*
 * Turns a call as typed or pasted into capitals without blanks, control characters or quotes, and
 * judges whether such a call has the shape of an amateur callsign. plausible_call splits the call
 * at "/" into at most three parts. At least one part must pass base_call, which tries a prefix of
 * one to three characters before the digits and suffix; every other part must be one to five
 * letters or digits.
 */
#include "refdata/call_sign.h"

#include <algorithm>

namespace {

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }

bool all_alnum(std::string_view part) { return std::all_of(part.begin(), part.end(), is_alnum); }

// Digits, then a suffix that starts with a letter: what follows the prefix of a base call.
bool digits_then_suffix(std::string_view rest) {
  std::size_t digits = 0;
  while (digits < rest.size() && is_digit(rest[digits])) ++digits;
  // One to four digits, then a letter-led suffix of up to 8: for "4ABC", digits is 1 and the
  // suffix is "ABC".
  if (digits < 1 || digits > 4) return false;
  std::string_view suffix = rest.substr(digits);
  return !suffix.empty() && suffix.size() <= 8 && is_letter(suffix.front()) && all_alnum(suffix);
}

bool base_call(std::string_view part) {
  if (part.size() < 3 || !all_alnum(part)) return false;
  // Stopping before part.size() leaves the rest non-empty. For "4X4AA", prefix "4" holds no
  // letter, so the loop goes on; "4X" does, and "4AA" passes.
  for (std::size_t prefix = 1; prefix <= 3 && prefix < part.size(); ++prefix) {
    std::string_view head = part.substr(0, prefix);
    if (std::any_of(head.begin(), head.end(), is_letter) && digits_then_suffix(part.substr(prefix)))
      return true;
  }
  return false;
}

}  // namespace

std::string normalised_call(std::string_view typed) {
  std::string call;
  call.reserve(typed.size());
  for (char c : typed) {
    // Cast so bytes above 0x7F compare as 0x80 to 0xFF even where char is signed.
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u == 0x7F || c == '"' || c == '\'' || u == 0x91 || u == 0x92 || u == 0x93 ||
        u == 0x94 || u == 0xA0 || c == '`')
      continue;  // blanks, control characters and the quotes a paste brings along
    // Only ASCII letters are raised; every other kept byte passes unchanged.
    call += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return call;
}

bool plausible_call(std::string_view call) {
  std::string_view parts[3];
  int count = 0;
  std::size_t start = 0;
  while (true) {
    // A fourth part means a third slash, which is refused. "F/ON4ABC/P" gives "F", "ON4ABC", "P".
    if (count == 3) return false;
    const std::size_t slash = call.find('/', start);
    parts[count++] = call.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  bool has_base = false;
  for (int i = 0; i < count; ++i) {
    if (base_call(parts[i])) {
      has_base = true;
    } else if (parts[i].empty() || parts[i].size() > 5 || !all_alnum(parts[i])) {
      return false;
    }
  }
  // "F/P" has no base part, so it fails.
  return has_base;
}
