#include "model/program_texts.h"

std::string fill_in(const std::string& text, const std::vector<std::string>& values) {
  // One pass, so that a value holding "%2" is not filled in again.
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t n = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && n < values.size()) {
      out += values[n];
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}
