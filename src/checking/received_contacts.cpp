#include "checking/received_contacts.h"

TextPool::TextPool() { id_of({}); }

TextId TextPool::id_of(std::string_view text) {
  const auto [at, fresh] = ids_.try_emplace(std::string(text), static_cast<TextId>(texts_.size()));
  if (fresh) texts_.emplace_back(text);
  return at->second;
}

TextId TextPool::find(std::string_view text) const {
  const auto at = ids_.find(std::string(text));
  return at == ids_.end() ? kNoText : at->second;
}

ReceivedContact received_contact(const ImportedContact& c, TextPool& texts) {
  ReceivedContact out;
  out.line = c.line;
  out.year = c.day.year;
  out.month = static_cast<std::int8_t>(c.day.month);
  out.day = static_cast<std::int8_t>(c.day.day);
  out.minutes = static_cast<std::int16_t>(c.minutes);
  out.call = texts.id_of(c.call);
  out.rst = texts.id_of(c.rst);
  out.name = texts.id_of(c.name);
  out.club = texts.id_of(c.club);
  out.nr = texts.id_of(c.nr);
  return out;
}

ImportedContact imported_contact(const ReceivedContact& c, const TextPool& texts) {
  ImportedContact out;
  out.line = c.line;
  out.day = c.date();
  out.minutes = c.minutes;
  out.call = texts.text(c.call);
  out.rst = texts.text(c.rst);
  out.name = texts.text(c.name);
  out.club = texts.text(c.club);
  out.nr = texts.text(c.nr);
  return out;
}
