#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class CallIndex;

// A call as the master list and the call history hold it: 3 to 15 capitals, digits and
// "/", with at least one letter and one digit.
bool looks_like_call(std::string_view text);

// What reading a master list found.
struct MasterRead {
  std::size_t calls = 0;    // calls added
  std::size_t refused = 0;  // lines that hold no call
};
// Adds the calls of a master list (one call a line, "#" starts a comment line, CR LF or
// LF) to index; letters are taken as capitals, other lines are counted as refused.
MasterRead Charge_master(CallIndex& index, std::string_view bytes);
