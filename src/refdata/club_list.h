#pragma once
#include <string>
#include <string_view>
#include <vector>

struct Session;

// The characters of a line the loaders keep: a club name, an official call sign.
inline constexpr std::size_t kClubNameLength = 10;
inline constexpr std::size_t kOfficialCallLength = 12;

// Lines of a reference list, each cut to its first `width` characters. Lines end at LF
// (a CR before it is dropped); a line break at the very end adds nothing, but an empty
// file still gives one empty line, and every empty line gives an empty entry.
std::vector<std::string> reference_lines(std::string_view bytes, std::size_t width);

// Matching key of a club name: its first 10 characters without "-", trimmed.
std::string Cle_club(std::string_view nom);
// Reads the club list: s.refs.Liste_clubs, the start window's club items ("<NM>" first,
// then every name in file order) and one clubs-panel row per club.
void Charge_clubs(Session& s, std::string_view bytes);
// Reads the official stations list into s.refs.Liste_officiels.
void Charge_officiels(Session& s, std::string_view bytes);
