#include "refdata/log_calls.h"

#include <algorithm>

#include "model/qso_table.h"

void LogCalls::set_row(int row, const std::string& call) {
  std::string& held = row_calls_[static_cast<std::size_t>(row)];
  if (held == call) return;
  if (!held.empty()) {
    index_.remove(held);
    auto it = rows_.find(held);
    std::erase(it->second, row);
    if (it->second.empty()) rows_.erase(it);
  }
  if (!call.empty()) {
    index_.add(call);
    rows_[call].push_back(row);
  }
  held = call;
}

void LogCalls::follow(const QsoTable& g) {
  const std::uint64_t version = g.callsVersion();
  if (followed_ && version == seen_) return;
  const int entry_row = g.lastRow();
  const std::size_t rows = static_cast<std::size_t>(entry_row);  // rows 1 .. entry_row - 1
  if (followed_ && g.previousCallsVersion() == seen_ && g.lastCallRow() >= 0 &&
      row_calls_.size() == rows) {
    const int r = g.lastCallRow();
    if (r >= 1 && r < entry_row) set_row(r, g.cell(QsoTable::Call, r));
  } else {
    // A new contact changes a row or two; a log just loaded changes them all, and is
    // then indexed in bulk.
    std::vector<int> changed;
    for (std::size_t r = rows; r < row_calls_.size(); ++r) changed.push_back(static_cast<int>(r));
    for (int r = 1; r < entry_row; ++r)
      if (static_cast<std::size_t>(r) >= row_calls_.size() ||
          row_calls_[static_cast<std::size_t>(r)] != g.cell(QsoTable::Call, r))
        changed.push_back(r);
    const bool bulk = changed.size() > 64;
    if (bulk) index_.begin_bulk();
    row_calls_.resize(std::max({rows, row_calls_.size(), std::size_t{1}}));
    for (int r : changed) set_row(r, r < entry_row ? g.cell(QsoTable::Call, r) : std::string());
    row_calls_.resize(std::max<std::size_t>(rows, 1));
    if (bulk) index_.end_bulk();
  }
  seen_ = version;
  followed_ = true;
}

const std::vector<int>* LogCalls::rows_of(const std::string& call) const {
  auto it = rows_.find(call);
  return it == rows_.end() ? nullptr : &it->second;
}
