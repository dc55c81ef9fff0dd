#include "checking/contest_clock.h"

#include <algorithm>
#include <map>

long long moment_of(const ImportedContact& c) { return day_number(c.day) * 1440 + c.minutes; }

std::optional<Date> contest_first_day(const std::vector<StationLog>& logs) {
  std::map<long long, long long> per_day;
  std::map<long long, Date> dates;
  for (const StationLog& l : logs)
    for (const ImportedContact& c : l.log.contacts) {
      const long long day = day_number(c.day);
      if (++per_day[day] == 1) dates[day] = c.day;
    }
  std::optional<long long> best;
  long long most = -1;
  for (const auto& [day, count] : per_day) {
    const auto next = per_day.find(day + 1);
    const long long pair = count + (next == per_day.end() ? 0 : next->second);
    if (pair > most) {
      most = pair;
      best = day;
    }
  }
  if (!best) return std::nullopt;
  return dates[*best];
}

long long median_of(std::vector<long long> d) {
  if (d.empty()) return 0;
  const auto middle = d.begin() + static_cast<std::ptrdiff_t>(d.size() / 2);
  std::nth_element(d.begin(), middle, d.end());
  return *middle;
}
