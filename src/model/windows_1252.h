#pragma once

// The characters of Windows-1252, the code page of every text of the program: the bytes
// below 0x80 and from 0xA0 are the Unicode characters of the same number, the 32 between
// are the code page's own.
namespace text {

// The Unicode character of a Windows-1252 byte; U+FFFD for the five bytes it leaves unused.
char32_t to_unicode(char c);

}  // namespace text
