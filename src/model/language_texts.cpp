/*
 * Turns a Txt, a KeyedText or an IoError into the interface language's text; the last two reduce
 * to the first.
 */
#include "model/language_texts.h"

std::string LanguageTexts::text(Txt which, const std::vector<std::string>& values) const {
  const auto i = static_cast<std::size_t>(which);
  // Until a language file is applied, program is empty, so the French text is used.
  return fill_in(i < program.size() ? program[i] : std::string(program_text(which).french),
                 values);
}

std::string LanguageTexts::text(const KeyedText& keyed) const {
  return keyed.empty() ? std::string() : text(keyed.which, keyed.values);
}

std::string LanguageTexts::text(const IoError& error) const {
  return error.text().empty() ? std::string(error.what()) : text(error.text());
}
