/*
 * Reads call-to-category letters from a members list: each line is split on semicolons, or else on
 * commas. A line is kept only when its fifth field is a single letter A to E, or such a letter
 * followed by a colon.
 */
#include "checking/member_categories.h"

#include <sstream>
#include <vector>

#include "model/text_util.h"

namespace {

std::vector<std::string> fields_of(const std::string& line) {
  // Quotes are not parsed here, so a separator inside a quoted field still splits it.
  const char separator = line.find(';') != std::string::npos ? ';' : ',';
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) {
    std::string t = text::trim(field);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = text::trim(t.substr(1, t.size() - 2));
    fields.push_back(t);
  }
  return fields;
}

}  // namespace

std::unordered_map<std::string, char> read_member_categories(const std::string& text) {
  std::unordered_map<std::string, char> categories;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.size() < 5 || f[0].empty() || f[4].empty()) continue;
    const char letter = text::upper_ascii(f[4].substr(0, 1))[0];
    // "B" and "B: text" are kept; "Big" is not, since its second character is neither absent nor a
    // colon.
    const bool alone = f[4].size() == 1 || f[4][1] == ':';
    if (letter >= 'A' && letter <= 'E' && alone) categories[text::upper_ascii(f[0])] = letter;
  }
  return categories;
}
