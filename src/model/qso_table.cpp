/*
 * Holds the log as a row-major grid of text cells. setCell and reshape are the only writers. For
 * each real change they lower the readers' change marks, take a new calls stamp where needed and
 * tell the observer.
 */
#include "model/qso_table.h"

#include <algorithm>
#include <atomic>

const std::array<const char*, QsoTable::kColumns> QsoTable::kHeaders = {
    "Day nr", "Time ", "QSO Nr", "CALL   ", "RST-r ", " Name", "CLUB ", "Club Nr", "Pts", "Mul"};

QsoTable::QsoTable(int cols, int rows)
    : cols_(std::max(cols, 1)), rows_(std::max(rows, 2)),
      cells_(static_cast<std::size_t>(cols_) * rows_) {
  // Gives even a new table a stamp of its own.
  stamp_calls(-1);
}

void QsoTable::stamp_calls(int row) {
  // Shared by all tables, so stamps never repeat across tables.
  static std::atomic<std::uint64_t> last_stamp{0};
  previous_calls_version_ = calls_version_;
  calls_version_ = ++last_stamp;
  last_call_row_ = row;
}

const std::string QsoTable::empty_cell_;

void QsoTable::setCell(int col, int row, std::string text) {
  if (!inside(col, row)) return;
  std::string& target = cells_[static_cast<std::size_t>(row) * cols_ + col];
  // Unchanged text marks, stamps and announces nothing.
  if (target == text) return;
  target = std::move(text);
  changes_.changed(row);
  if (col == Call) stamp_calls(row);
  if (observer_) observer_->cellChanged(col, row);
}

void QsoTable::reshape(int cols, int rows) {
  cols = std::max(cols, 1);
  rows = std::max(rows, 2);
  if (cols == cols_ && rows == rows_) return;
  if (observer_) observer_->shapeAboutToChange(cols_, rows_, cols, rows);
  // Rows keep their cells when only the row count changes; the row that becomes or stops
  // being the entry row counts as changed.
  changes_.changed(cols == cols_ ? std::min(rows, rows_) - 1 : 0);
  if (cols == cols_) {
    // The same column count keeps the row stride, so kept cells stay at their index.
    cells_.resize(static_cast<std::size_t>(cols) * rows);
  } else {
    std::deque<std::string> next(static_cast<std::size_t>(cols) * rows);
    // Only the overlap is carried over; new cells start empty.
    for (int r = 0; r < std::min(rows, rows_); ++r)
      for (int c = 0; c < std::min(cols, cols_); ++c)
        next[static_cast<std::size_t>(r) * cols + c] =
            std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
    cells_ = std::move(next);
  }
  cols_ = cols;
  rows_ = rows;
  stamp_calls(-1);
  col_ = std::min(col_, cols_ - 1);
  // Row 0 is the header row and is never current.
  row_ = std::clamp(row_, 1, rows_ - 1);
  if (observer_) observer_->shapeChanged();
}

void QsoTable::setColCount(int cols) { reshape(cols, rows_); }
void QsoTable::setRowCount(int rows) { reshape(cols_, rows); }

void QsoTable::setCol(int col) { setCurrent(col, row_); }
void QsoTable::setRow(int row) { setCurrent(col_, row); }

void QsoTable::setCurrent(int col, int row) {
  col = std::clamp(col, 0, cols_ - 1);
  row = std::clamp(row, 1, rows_ - 1);
  if (col == col_ && row == row_) return;
  col_ = col;
  row_ = row;
  if (observer_) observer_->currentCellChanged(col_, row_);
}

void QsoTable::copyRow(int from, int to) {
  // A source row outside the table reads as empty, so the target row is cleared.
  for (int c = 0; c < cols_; ++c) setCell(c, to, cell(c, from));
}

void QsoTable::clearRow(int row) {
  for (int c = 0; c < cols_; ++c) setCell(c, row, {});
}

void QsoTable::writeHeaders() {
  for (int c = 0; c < cols_ && c < kColumns; ++c) setCell(c, 0, kHeaders[c]);
}
