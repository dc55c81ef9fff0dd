/*
 * Picks the contest's two days as the pair of running days with the most contacts. It drops the
 * contacts of any other day and merges their left-out records into the existing ones by line.
 */
#include "import/contest_days.h"

#include <algorithm>
#include <iterator>
#include <map>

std::optional<Date> settle_contest_days(ImportedLog& log) {
  if (log.contacts.empty()) return std::nullopt;
  std::map<Date, std::size_t> per_day;
  for (const ImportedContact& c : log.contacts) ++per_day[c.day];
  // Always overwritten: the log has a contact, so some day counts at least one, above best's zero.
  Date first{};
  std::size_t best = 0;
  for (const auto& [day, count] : per_day) {
    const auto next = per_day.find(add_days(day, 1));
    const std::size_t both = count + (next == per_day.end() ? 0 : next->second);
    // Strictly greater keeps the earliest pair on a tie, as the map visits days in order; counts
    // 5, 7 and 2 on three running days give pairs of 12 and 9, so the first day wins.
    if (both > best) {
      best = both;
      first = day;
    }
  }
  const Date second = add_days(first, 1);
  std::vector<LeftOutRecord> outside;
  std::erase_if(log.contacts, [&](const ImportedContact& c) {
    const bool out = c.day != first && c.day != second;
    if (out) outside.push_back({c.line, LeftOut::OutsideDays});
    return out;
  });
  std::vector<LeftOutRecord> merged;
  merged.reserve(log.left_out.size() + outside.size());
  std::merge(log.left_out.begin(), log.left_out.end(), outside.begin(), outside.end(),
             std::back_inserter(merged),
             [](const LeftOutRecord& a, const LeftOutRecord& b) { return a.line < b.line; });
  log.left_out = std::move(merged);
  return first;
}
