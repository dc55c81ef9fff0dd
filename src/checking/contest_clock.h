#pragma once
#include <optional>
#include <vector>

#include "checking/check_results.h"
#include "model/short_date.h"

// The moments of a log's contacts, in their order: minutes counted from a fixed day, so that
// contacts on both sides of midnight compare as numbers.
std::vector<long long> moments_of(const std::vector<ReceivedContact>& contacts);

// The contest's first day for all the logs: the day that, with the next, holds the most
// contacts (the earliest on a tie). Nullopt without any contact.
std::optional<Date> contest_first_day(const std::vector<StationLog>& logs);

// The median of the differences, in minutes, or 0 for none.
long long median_of(std::vector<long long> differences);

// A log's clock is off when the median difference with its partners is beyond the time
// tolerance and at least this many contacts say so.
inline constexpr std::size_t kOffsetWitnesses = 3;
