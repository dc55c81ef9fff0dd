#pragma once
#include <ostream>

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
