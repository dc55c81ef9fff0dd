#pragma once
#include <optional>
#include <string>
#include <string_view>

// Byte-text helpers: every text of the program is Windows-1252 bytes.
namespace text {

// Removes leading and trailing characters at or below the blank.
std::string trim(std::string_view s);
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
// The Windows-1252 byte of a Unicode character; "?" when the code page cannot hold it.
char from_unicode(char32_t u);
// The Unicode character of a Windows-1252 byte; U+FFFD for the five bytes it leaves unused.
char32_t to_unicode(char c);
// A path as the system spells it (UTF-8) in Windows-1252, to be shown in a text; a
// character the code page cannot hold, or a byte that is not UTF-8, becomes "?".
std::string from_utf8(std::string_view s);
// Appends the UTF-8 bytes of a Unicode character.
void append_utf8(std::string& out, char32_t u);

}  // namespace text
