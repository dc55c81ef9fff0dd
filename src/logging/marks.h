#pragma once
#include <string_view>

// Cell 9 "Mul" holds "*DUPE*" for a duplicate, a blank and the club name for a multiplier,
// or nothing. Duplicates are recognised by "DUPE" anywhere in the cell, except in the
// row's own multiplier mark: a club whose name holds "DUPE" keeps its multiplier.
inline bool marque_doublon(std::string_view mul, std::string_view club) {
  if (mul.find("DUPE") == std::string_view::npos) return false;
  return !(mul.size() == club.size() + 1 && mul.front() == ' ' && mul.substr(1) == club);
}
