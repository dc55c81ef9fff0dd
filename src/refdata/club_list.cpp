/*
 * Splits the bytes of a reference list into lines cut to a width, and derives the matching key of
 * a club name.
 */
#include "refdata/club_list.h"

#include <algorithm>

#include "model/text_util.h"

std::vector<std::string> reference_lines(std::string_view bytes, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  // A do-while, so empty bytes still give one empty line.
  do {
    std::size_t nl = bytes.find('\n', i);
    std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    std::size_t len = end - i;
    if (len > 0 && bytes[i + len - 1] == '\r') --len;
    lines.push_back(text::cut(bytes.substr(i, len), width));
    i = nl == std::string_view::npos ? bytes.size() : nl + 1;
  } while (i < bytes.size());
  return lines;
}

std::string Cle_club(std::string_view nom) {
  std::string key = text::cut(nom, kClubNameLength);
  std::erase(key, '-');
  // Trimming after the dashes go: "-AB-CD -" becomes "ABCD".
  return text::cut(text::trim(key), kClubNameLength);
}
