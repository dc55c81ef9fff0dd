#pragma once
#include <string>
#include <string_view>
#include <vector>

// The characters of a line the loaders keep: a club name, an official call sign.
inline constexpr std::size_t kClubNameLength = 10;
inline constexpr std::size_t kOfficialCallLength = 12;

// Lines of a reference list, each cut to its first `width` characters. Lines end at LF
// (a CR before it is dropped); a line break at the very end adds nothing, but an empty
// file still gives one empty line, and every empty line gives an empty entry.
std::vector<std::string> reference_lines(std::string_view bytes, std::size_t width);

// Matching key of a club name: its first 10 characters without "-", trimmed.
std::string Cle_club(std::string_view nom);
