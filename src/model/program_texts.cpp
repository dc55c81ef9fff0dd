#include "model/program_texts.h"

#include "model/session_fields.h"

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

std::string LanguageTexts::text(Txt which, const std::vector<std::string>& values) const {
  const auto i = static_cast<std::size_t>(which);
  return fill_in(i < program.size() ? program[i] : std::string(program_text(which).french),
                 values);
}

std::string LanguageTexts::text(const KeyedText& keyed) const {
  return keyed.empty() ? std::string() : text(keyed.which, keyed.values);
}

std::string LanguageTexts::text(const IoError& error) const {
  return error.text().empty() ? std::string(error.what()) : text(error.text());
}
