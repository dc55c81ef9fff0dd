/*
 * Reads a master list into a CallIndex line by line, adding lines that look like calls and
 * counting the rest as refused.
 */
#include "refdata/master_list.h"

#include "model/text_util.h"
#include "refdata/call_index.h"

bool looks_like_call(std::string_view text) {
  // "G4ABC/P" passes; "F/P" fails for want of a digit.
  if (text.size() < 3 || text.size() > 15) return false;
  bool letter = false, digit = false;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z')
      letter = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '/')
      return false;
  }
  return letter && digit;
}

MasterRead Charge_master(CallIndex& index, std::string_view bytes) {
  MasterRead read;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line = text::upper_ascii(text::trim(bytes.substr(start, end - start)));
    // Past the end once the last line has no LF, which ends the loop.
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    if (looks_like_call(line)) {
      index.add(line);
      ++read.calls;
    } else {
      ++read.refused;
    }
  }
  index.shrink_to_fit();
  return read;
}
