/*
 * Orders the checked logs for publishing and gives each log's error rate. ranking returns indexes
 * into results.logs, so callers read the logs through them.
 */
#include "checking/ranking.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::vector<std::size_t> ranking(const CheckResults& results) {
  std::vector<std::size_t> order(results.logs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const LogCheck& x = results.logs[a];
    const LogCheck& y = results.logs[b];
    // '?' sorts before the letters: the logs without a category go last.
    const auto place = [](char category) { return category == '?' ? 'Z' : category; };
    // Negating the score sorts the highest first within a category, and equal scores are ordered
    // by call.
    return std::tuple(place(x.category), -x.checked.score, x.call) <
           std::tuple(place(y.category), -y.checked.score, y.call);
  });
  return order;
}

double error_rate(const LogCheck& log) {
  int contacts = 0, removed = 0;
  for (const ContactCheck& c : log.contacts) {
    if (c.outcome == Outcome::Dupe) continue;
    ++contacts;
    if (c.removed) ++removed;
  }
  // For example, 50 contacts besides duplicates with 3 removed give 6.0; a log of duplicates only
  // gives 0 instead of dividing by zero.
  return contacts == 0 ? 0.0 : 100.0 * removed / contacts;
}
