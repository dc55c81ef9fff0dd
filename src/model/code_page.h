#pragma once
#include <string>

// The code pages a language file may be written in. The program's own texts, the log and
// every file it writes stay Windows-1252; only the interface texts of a language file whose
// letters Windows-1252 cannot hold (Hungarian "ő", "ű") are read in another one.
namespace code_page {

inline constexpr int kWestern = 1252;
inline constexpr int kCentralEuropean = 1250;

// True for a code page the program can read.
bool known(int code_page);
// The Unicode character of a byte in the code page (Windows-1252 for an unknown one);
// U+FFFD for a byte the code page leaves unused.
char32_t to_unicode(char c, int code_page);

}  // namespace code_page
