#include "refdata/log_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/qso_table.h"

namespace {

using C = QsoTable::Column;

// The rows of each call in the logged rows (all but the header and the entry row).
std::map<std::string, std::vector<int>> rows_by_call(const QsoTable& g) {
  std::map<std::string, std::vector<int>> out;
  for (int r = 1; r < g.lastRow(); ++r)
    if (!g.cell(C::Call, r).empty()) out[g.cell(C::Call, r)].push_back(r);
  return out;
}

void expect_follows(LogCalls& calls, const QsoTable& g, const std::string& step) {
  calls.follow(g);
  const auto want = rows_by_call(g);
  for (const auto& [call, rows] : want) {
    const std::vector<int>* got = calls.rows_of(call);
    ASSERT_NE(got, nullptr) << step << " " << call;
    std::vector<int> sorted = *got;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, rows) << step << " " << call;
    EXPECT_EQ(calls.index().count(call), static_cast<int>(rows.size())) << step << " " << call;
  }
  EXPECT_EQ(calls.index().size(), want.size()) << step;
}

// Whatever happens to the table (keys in a cell, rows added and removed, a whole log
// loaded in its place, the entry row typed into), the index holds its logged calls.
TEST(LogCalls, FollowsEveryChangeOfTheLog) {
  std::mt19937 rng(7);
  const std::vector<std::string> pool = {"F5ABC", "F5ABD", "DL1XX", "G3XYZ", "W1AW", "OK1AB"};
  QsoTable g(10, 2);
  LogCalls calls;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"rows added", [&] { g.setRowCount(g.rowCount() + 1 + static_cast<int>(rng() % 100)); }},
      {"a call typed", [&] {
         int r = 1 + static_cast<int>(rng() % static_cast<unsigned>(g.rowCount() - 1));
         g.setCell(C::Call, r, pool[rng() % pool.size()]);
       }},
      {"a key in the entry row", [&] { g.setCell(C::Call, g.lastRow(), g.cell(C::Call, g.lastRow()) + "A"); }},
      {"rows removed", [&] { g.setRowCount(std::max(2, g.rowCount() - static_cast<int>(rng() % 30))); }},
      {"another log loaded", [&] {
         QsoTable other(10, 2 + static_cast<int>(rng() % 200));
         for (int r = 1; r < other.rowCount(); ++r) other.setCell(C::Call, r, pool[rng() % pool.size()]);
         g = other;
       }},
      {"a row copied", [&] { g.copyRow(g.lastRow(), 1); }},
  };
  for (int i = 0; i < 400; ++i) {
    const auto& [name, step] = steps[rng() % steps.size()];
    step();
    expect_follows(calls, g, name);
  }
}

}  // namespace
