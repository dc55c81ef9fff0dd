#pragma once
#include <optional>

#include "import/imported_log.h"

// The contest's two days for an imported log: the day and the next that hold the most of
// its contacts (the earliest such pair on a tie). The contacts of other days are moved to
// the left-out records, which stay in line order. Nullopt when the log has no contact.
std::optional<Date> settle_contest_days(ImportedLog& log);
