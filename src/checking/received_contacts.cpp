/*
 * Keeps each contact text once in a TextPool and converts a contact between the readers' form,
 * which holds strings, and a compact form that holds pool numbers. imported_contact undoes
 * received_contact given the same pool.
 */
#include "checking/received_contacts.h"

// Adding the empty text first makes it number 0, the default of each text field of a
// ReceivedContact.
TextPool::TextPool() { id_of({}); }

TextId TextPool::id_of(std::string_view text) {
  if (const auto at = ids_.find(text); at != ids_.end()) return at->second;
  // Numbers are given in order of first appearance, so a text's number is its index in texts_.
  const auto id = static_cast<TextId>(texts_.size());
  ids_.emplace(std::string(text), id);
  texts_.emplace_back(text);
  return id;
}

TextId TextPool::find(std::string_view text) const {
  const auto at = ids_.find(text);
  return at == ids_.end() ? kNoText : at->second;
}

ReceivedContact received_contact(const ImportedContact& c, TextPool& texts) {
  ReceivedContact out;
  out.line = c.line;
  out.year = c.day.year;
  // The narrowing casts hold as long as month, day and minutes of the day fit their small types.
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
