#pragma once
#include <string_view>

// Whether a logged call is the other one miscopied: one or two characters changed, added or
// left out (an edit distance of 1 or 2), never the same call.
bool one_or_two_off(std::string_view logged, std::string_view call);
