#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "checking/check_results.h"

// results.csv: a header line, then one line per station in the order of the ranking,
// "category;call;club;qsos;valid;points;multipliers;raw_score;checked_score" (the figures
// after the check; raw_score as received, after duplicates). UTF-8 with its byte-order mark
// (what a spreadsheet needs to read it so), lines ending in CR LF, fields as RFC 4180 has
// them with ";" between: a field holding a quote, a separator or a line break is quoted
// and its quotes doubled. Texts come from anyone: a text cell that a spreadsheet would run
// as a formula gets a leading "'"; the figures stay numbers.
void write_results_csv(const CheckResults& results, std::ostream& out);

// One text field of the file (UTF-8 in, as written).
std::string csv_text_field(std::string_view utf8);
