#pragma once
#include <ostream>

#include "checking/check_results.h"

// results.csv: a header line, then one line per station in the order of the ranking,
// "category;call;club;qsos;valid;points;multipliers;raw_score;checked_score" (the figures
// after the check; raw_score as received, after duplicates). Lines end in CR LF.
void write_results_csv(const CheckResults& results, std::ostream& out);
