#pragma once
#include <string_view>

// Cell 9 "Mul" holds "*DUPE*" for a duplicate, a blank and the club name for a multiplier,
// or nothing. Duplicates are recognised by "DUPE" anywhere in the cell, but never in a
// multiplier mark, which begins with its blank: a club whose name holds "DUPE" keeps its
// multiplier from one pass to the next.
// A mark the multiplier pass did not put there itself.
inline bool foreign_mark(std::string_view mul) { return !mul.empty() && mul.front() != ' '; }
inline bool marque_doublon(std::string_view mul) {
  return foreign_mark(mul) && mul.find("DUPE") != std::string_view::npos;
}
