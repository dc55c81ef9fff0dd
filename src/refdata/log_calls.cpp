/*
 * Keeps a call index in step with the call column of a QsoTable's logged rows. follow compares the
 * table's calls version with the one it last saw. When only the last edited row changed since
 * then, that row alone is updated; otherwise every row's call is compared with the id it holds.
 * set_row drops a row's old id from the index and from rows_by_id_, then adds the new call and
 * lists the row under its new id.
 */
#include "refdata/log_calls.h"

#include <algorithm>

#include "model/qso_table.h"

std::string_view LogCalls::held_call(std::size_t row) const {
  const std::uint32_t id = row_ids_[row];
  return id == CallIndex::kNoId ? std::string_view() : index_.call(id);
}

void LogCalls::set_row(int row, const std::string& call) {
  // An unchanged call leaves the index untouched.
  if (held_call(static_cast<std::size_t>(row)) == call) return;
  std::uint32_t& held = row_ids_[static_cast<std::size_t>(row)];
  if (held != CallIndex::kNoId) {
    index_.remove_id(held);
    std::erase(rows_by_id_[held], row);
  }
  held = index_.add(call);
  if (held == CallIndex::kNoId) return;
  if (held >= rows_by_id_.size()) rows_by_id_.resize(held + 1);
  rows_by_id_[held].push_back(row);
}

void LogCalls::follow(const QsoTable& g) {
  const std::uint64_t version = g.callsVersion();
  if (followed_ && version == seen_) return;
  const int entry_row = g.lastRow();
  // row_ids_ has one slot per row below the entry row, slot 0 being the header: entry_row 5 gives
  // 5 slots, rows 1 to 4.
  const std::size_t rows = static_cast<std::size_t>(entry_row);  // rows 1 .. entry_row - 1
  // Only safe when the version before this one is the one seen and the row count is unchanged.
  if (followed_ && g.previousCallsVersion() == seen_ && g.lastCallRow() >= 0 &&
      row_ids_.size() == rows) {
    const int r = g.lastCallRow();
    if (r >= 1 && r < entry_row) set_row(r, g.cell(QsoTable::Call, r));
  } else {
    // A new contact changes a row or two; a log just loaded changes them all, and is
    // then indexed in bulk.
    std::vector<int> changed;
    // Rows past the new count are cleared.
    for (std::size_t r = rows; r < row_ids_.size(); ++r) changed.push_back(static_cast<int>(r));
    for (int r = 1; r < entry_row; ++r)
      if (static_cast<std::size_t>(r) >= row_ids_.size() ||
          held_call(static_cast<std::size_t>(r)) != g.cell(QsoTable::Call, r))
        changed.push_back(r);
    const bool bulk = changed.size() > 64;
    if (bulk) index_.begin_bulk();
    // Grown to cover old and new rows alike, so set_row can reach each changed row before the cut
    // below.
    row_ids_.resize(std::max({rows, row_ids_.size(), std::size_t{1}}), CallIndex::kNoId);
    for (int r : changed) set_row(r, r < entry_row ? g.cell(QsoTable::Call, r) : std::string());
    row_ids_.resize(std::max<std::size_t>(rows, 1));
    if (bulk) index_.end_bulk();
  }
  seen_ = version;
  followed_ = true;
}

const std::vector<int>* LogCalls::rows_of(const std::string& call) const {
  const std::uint32_t id = index_.find(call);
  // An id past the table, or one with no rows left, answers null.
  if (id >= rows_by_id_.size() || rows_by_id_[id].empty()) return nullptr;
  return &rows_by_id_[id];
}
