#pragma once
#include <optional>
#include <string>
#include <string_view>

// to_unicode, the character of a byte, is the code page's own (windows_1252.h).
#include "model/windows_1252.h"

// Byte-text helpers: every text of the program is Windows-1252 bytes.
namespace text {

// Removes leading and trailing characters at or below the blank.
std::string trim(std::string_view s);
// The same, as a view into s.
std::string_view trim_view(std::string_view s);
// First n bytes of s (all of s when shorter).
std::string cut(std::string_view s, std::size_t n);
bool contains(std::string_view s, std::string_view part);
// Decimal integer of the whole text (an optional leading "-" or "+", blanks around allowed).
std::optional<long long> parse_int(std::string_view s);
// Integer value of the text, or fallback when it is not a number.
int to_int_or(std::string_view s, int fallback);
// Text with the given 1-based character positions [from, to]; shorter texts give less.
std::string mid(std::string_view s, std::size_t from_1based, std::size_t count);
std::string pad2(int value);
// Letters a..z to A..Z only.
std::string upper_ascii(std::string_view s);
// The text with CR, LF and every other control character below 32 replaced by a blank:
// what a window hands to the core is always one line.
std::string one_line(std::string_view s);
// The Windows-1252 byte of a Unicode character, or of its nearest letter (see
// nearest_letter.h); "?" when neither is in the code page.
char from_unicode(char32_t u);
// UTF-8 text (an imported name) in Windows-1252; a character the code page cannot hold
// becomes its nearest letter, or "?" as does a byte that is not UTF-8.
std::string from_utf8(std::string_view s);
// A name as the system spells it (UTF-8: a file name, a letter typed), to be put into a
// shown Windows-1252 text: the same name in Windows-1252 when the code page holds each of
// its letters, else its UTF-8 bytes between two bytes the code page leaves unused, so that
// the windows and the terminal show "gy\u0151ri.160" and not a nearest letter.
std::string shown_name(std::string_view utf8);
// A shown text in Unicode: Windows-1252, with the names put in by shown_name as spelt.
std::u32string shown_unicode(std::string_view text);
// Appends the UTF-8 bytes of a Unicode character.
void append_utf8(std::string& out, char32_t u);

}  // namespace text
