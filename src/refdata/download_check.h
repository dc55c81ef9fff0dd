#pragma once
#include <string>
#include <string_view>

// The reference lists fetched from the update site.
enum class ReferenceList { Clubs, Officials };

// Why downloaded bytes may not replace that list, in the words of the update report;
// empty when they may. A list is refused when it is larger than kMaxDownloadedListBytes,
// holds a NUL byte (a binary file), holds markup (a web page served with success, such
// as a hotel's login page), or gives the program's loader no entry at all.
std::string download_refusal(ReferenceList list, std::string_view bytes);
// The same for a downloaded file; an unreadable file is refused too. Only a little more
// than the limit is ever read.
std::string download_refusal_of_file(ReferenceList list, const std::string& path);
