#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/program_texts.h"

struct LanguageTexts;

// The committee's outputs (results.csv, results.html, the station reports) go to the web,
// to mail programs and to spreadsheets: they are UTF-8, whatever code page the language
// file and the logs are in.
namespace published {

// A text of the logs or of the program (Windows-1252) in UTF-8.
std::string utf8_of_1252(std::string_view text);
// A file's name as the system spells it (UTF-8 on Linux): valid UTF-8 as it is, a byte
// that is not UTF-8 as U+FFFD, and a control character (a line feed in a name) as "?", so
// that a name is one line of text.
std::string utf8_of_name(std::string_view name);

// A text of the interface language in UTF-8, read in the code page its language file is
// written in (the French default in Windows-1252), with "%1", "%2"... replaced by values
// already in UTF-8.
std::string text(const LanguageTexts& texts, Txt which, const std::vector<std::string>& utf8_values = {});

}  // namespace published
