#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct LanguageTexts;

// The reference lists fetched from the update site.
enum class ReferenceList { Clubs, Officials };

// The entries of a list that have the shape of its entries: for the club list, lines
// naming a club in letters, digits, blanks and dashes within the characters the program
// reads; for the official stations, lines holding one call sign of the shape the log
// scores (refdata/call_sign.h). A list that an earlier version let in with junk counts
// only its real entries.
std::size_t list_entry_count(ReferenceList list, std::string_view bytes);

// Why downloaded bytes may not replace that list, in the words of the update report;
// empty when they may. A list is refused when it is larger than kMaxDownloadedListBytes,
// holds a NUL byte (a binary file), holds markup (a web page served with success, such
// as a hotel's login page), holds a line that is not an entry of that list (an error
// message, a notice, punctuation; the line is quoted), gives no entry at all, or keeps
// less than a quarter of the entries_in_place of the list it would replace. The words of
// the last reason and of a line refused come from the language texts t.
std::string download_refusal(ReferenceList list, std::string_view bytes,
                             std::size_t entries_in_place, const LanguageTexts& t);
// The same for a downloaded file, measured against the list at path_in_place (none when
// empty or unreadable); an unreadable download is refused too. Only a little more than
// the limit is ever read.
std::string download_refusal_of_file(ReferenceList list, const std::string& path,
                                     const std::string& path_in_place, const LanguageTexts& t);
