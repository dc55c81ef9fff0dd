#pragma once
#include <cstddef>
#include <vector>

#include "checking/check_results.h"

// The order the results are published in: by category (A to E, then the logs whose category
// is not given), then
// by checked score from the highest, then by call.
std::vector<std::size_t> ranking(const CheckResults& results);

// Contacts the check removed (duplicates aside) per hundred contacts after duplicates.
double error_rate(const LogCheck& log);
