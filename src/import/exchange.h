#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/short_date.h"

struct ImportedContact;

// How the readers of other programs' logs read the values they share.
namespace import_text {

// The text split at blanks and tabs.
std::vector<std::string> words(std::string_view text);
// A UTF-8 text with letters beyond ASCII (as some loggers write) in Windows-1252; any other
// text as it is.
std::string windows1252_of(std::string_view text);
// The call in capitals, or empty when the text does not have a call's shape (letters,
// digits and "/", with a letter and a digit): what finds the call among the words of a line.
std::string call_of(std::string_view text);
// The call a log names, in capitals, whatever its shape (the log's check shows a strange
// one as it shows a typed one); empty when there is none.
std::string logged_call(std::string_view text);
// "20261205" or "2026-12-05"; nullopt unless a real date from 1930 on.
std::optional<Date> date_of(std::string_view text);
// "2005", "200530", "20:05" or "20:05:30" as minutes of the day; nullopt otherwise.
std::optional<int> minutes_of(std::string_view text);
// Whether the text is digits only, at least one.
bool all_digits(std::string_view text);
// The received exchange after the report, as loggers write it ("JEAN PIERRE ALPHA-CW 12"),
// read from its end: the number is its last word when that holds a digit, the club the word
// before it, the name the words before the club when the contact has no name yet. A name
// or number the contact already has is kept, and its words are not taken again. A word
// alone, with no number anywhere and no name yet, is the name (a logger that keeps the name
// alone), unless it is NM.
void read_exchange(const std::vector<std::string>& exchange, ImportedContact& c);

}  // namespace import_text
