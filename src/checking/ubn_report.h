#pragma once
#include <ostream>
#include <string>

#include "checking/check_results.h"

struct LanguageTexts;

// The report sent to one station (ubn/CALL.txt), in the interface language, after the
// reports of the big contests: the rules in use, the contacts sent, the raw score (after
// duplicates) and the checked score, the clock's offset when there was one, then one line per
// contact removed or listed (reason word, day, time, call, what the other log says), then the
// other stations that miscopied its call or exchange and those whose contact with it is not
// in its log, each with its count. UTF-8 text, lines ending in CR LF.
void write_ubn_report(const CheckResults& results, std::size_t log, const LanguageTexts& texts,
                      std::ostream& out);

// The name of a station's report, one for each call and no other: its call, "/" as "-",
// any other character but letters and digits as "_" and its code in two hex digits
// ("F5AAA_P" gives "F5AAA_5FP.txt", "F5AAA/P" "F5AAA-P.txt"), the first letter so too for a
// name Windows keeps for a device ("NUL"), then ".txt".
std::string ubn_file_name(const std::string& call);

// The link from the results page to the folder of the reports.
inline constexpr const char* kReportsLink = "ubn/";
