/*
 * Time helpers for the check. moments_of turns a log's contacts into minutes counted from a fixed
 * day. contest_first_day picks the day that, together with the day after it, holds the most
 * contacts across all logs. median_of gives the middle value used for clock offsets.
 */
#include "checking/contest_clock.h"

#include <algorithm>
#include <map>

std::vector<long long> moments_of(const std::vector<ReceivedContact>& contacts) {
  std::vector<long long> out;
  out.reserve(contacts.size());
  Date day{0, 0, 0};
  long long start = 0;
  for (const ReceivedContact& c : contacts) {
    // Contacts come in runs of one day: its number counted once a run.
    if (c.date() != day) {
      day = c.date();
      // For example, day number 10 at 00:05 gives 10 * 1440 + 5 = 14405.
      start = day_number(day) * 1440;
    }
    out.push_back(start + c.minutes);
  }
  return out;
}

std::optional<Date> contest_first_day(const std::vector<StationLog>& logs) {
  std::map<long long, long long> per_day;
  std::map<long long, Date> dates;
  for (const StationLog& l : logs)
    for (std::size_t i = 0; i < l.contacts.size();) {
      // A log's contacts come in runs of one day: each run counted at once.
      const Date date = l.contacts[i].date();
      std::size_t end = i + 1;
      while (end < l.contacts.size() && l.contacts[end].date() == date) ++end;
      const long long day = day_number(date);
      // dates keeps the first Date seen for each day number.
      if (per_day[day] == 0) dates[day] = date;
      per_day[day] += static_cast<long long>(end - i);
      i = end;
    }
  std::optional<long long> best;
  long long most = -1;
  for (const auto& [day, count] : per_day) {
    const auto next = per_day.find(day + 1);
    // Days 5, 6 and 7 with 10, 40 and 30 contacts give pairs of 50, 70 and 30, so day 6 is chosen.
    const long long pair = count + (next == per_day.end() ? 0 : next->second);
    // The map runs in day order and the test is strict, so a tie keeps the earlier day.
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
  // For an even count this is the upper middle: of four values, the third smallest.
  return *middle;
}
