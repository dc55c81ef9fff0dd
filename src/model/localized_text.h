#pragma once
#include <array>
#include <cstddef>
#include <string>

// The program's own texts in the five interface languages, indexed by language code - 1
// (Station.langue: 1 French, 2 English, 3 German, 4 Dutch, 5 Hungarian), then by message.
template <std::size_t N>
using LocalizedTexts = std::array<std::array<const char*, N>, 5>;

// The text of a message in a language (any unknown code French), "%1" replaced by value.
template <std::size_t N>
std::string localized_text(const LocalizedTexts<N>& texts, int langue, std::size_t which,
                           const std::string& value) {
  const int index = langue >= 1 && langue <= 5 ? langue - 1 : 0;
  std::string text = texts[static_cast<std::size_t>(index)][which];
  if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}
