#include "model/text_util.h"

#include <charconv>

namespace text {

std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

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

}  // namespace text
