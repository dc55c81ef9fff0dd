#pragma once
#include <string>
#include <string_view>

// A call as typed or pasted, made a call: capitals, without blanks, quotes or control
// characters.
std::string normalised_call(std::string_view typed);

// Whether a normalised call has the shape of an amateur callsign: a base call (a prefix of
// one to three characters holding a letter, one to four digits, then a suffix starting
// with a letter), with at most two portable parts of up to five letters or digits around
// it ("F/ON4ABC/P"). A call without that shape is logged but not scored.
bool plausible_call(std::string_view call);
