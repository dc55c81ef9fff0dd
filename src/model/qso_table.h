#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Receives every change of the table, so that a view can follow the one copy of the log.
class QsoTableObserver {
 public:
  virtual ~QsoTableObserver() = default;
  virtual void shapeAboutToChange(int old_cols, int old_rows, int new_cols, int new_rows) = 0;
  virtual void shapeChanged() = 0;
  virtual void cellChanged(int col, int row) = 0;
  virtual void currentCellChanged(int col, int row) = 0;
};

// Where each reader of the table must start again: the lowest row changed since it last
// caught up. A copied table counts as changed everywhere, since a reader's saved work
// belongs to the table it read.
class RowChangeMarks {
 public:
  enum Reader { Multipliers = 0, Score, WorkFileText, Points, Rate, kReaders };

  RowChangeMarks() = default;
  RowChangeMarks(const RowChangeMarks&) {}
  RowChangeMarks& operator=(const RowChangeMarks&) {
    from_.fill(0);
    return *this;
  }

  int changedFrom(Reader reader) const { return from_[reader]; }
  void caughtUp(Reader reader) const { from_[reader] = INT_MAX; }
  void changed(int row) const {
    for (int& f : from_) f = f < row ? f : row;
  }

 private:
  mutable std::array<int, kReaders> from_{};  // 0: start from the header row
};

// The log: text cells addressed (column, row). Row 0 is the header row, the last
// row is the entry row; the table also keeps the current cell.
class QsoTable {
 public:
  static constexpr int kColumns = 10;
  static const std::array<const char*, kColumns> kHeaders;

  enum Column { Day = 0, Time, QsoNr, Call, Rst, Name, Club, ClubNr, Pts, Mul };

  // The window design: ten columns, three rows, header row filled in by the log window.
  QsoTable() : QsoTable(kColumns, 3) {}
  QsoTable(int cols, int rows);

  // Inline: every pass over the log reads its cells one by one. An address outside the
  // table reads as the empty text.
  const std::string& cell(int col, int row) const {
    if (!inside(col, row)) return empty_cell_;
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
  }
  void setCell(int col, int row, std::string text);

  int colCount() const { return cols_; }
  int rowCount() const { return rows_; }
  void setColCount(int cols);
  void setRowCount(int rows);
  int lastRow() const { return rows_ - 1; }

  int col() const { return col_; }
  int row() const { return row_; }
  void setCol(int col);
  void setRow(int row);
  void setCurrent(int col, int row);

  void copyRow(int from, int to);
  void clearRow(int row);
  void writeHeaders();

  void setObserver(QsoTableObserver* observer) { observer_ = observer; }
  // What changed since each reader of the log last caught up.
  const RowChangeMarks& changes() const { return changes_; }

  // A stamp, unique among all tables, taken anew at every change of a call cell and of
  // the table's shape, so that an index of the calls knows when to look again (a copy of
  // the table keeps the stamp of the state it copied). The stamp before the last change
  // and the row of that change (-1 for a reshape) let it follow a single typed key.
  std::uint64_t callsVersion() const { return calls_version_; }
  std::uint64_t previousCallsVersion() const { return previous_calls_version_; }
  int lastCallRow() const { return last_call_row_; }

 private:
  void reshape(int cols, int rows);
  bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

  int cols_;
  int rows_;
  int col_ = 0;
  int row_ = 1;
  // Row-major. A deque grows by a row without moving the rows it holds: a long log never
  // needs room for two copies of itself.
  std::deque<std::string> cells_;
  static const std::string empty_cell_;
  QsoTableObserver* observer_ = nullptr;
  void stamp_calls(int row);
  std::uint64_t calls_version_ = 0;
  std::uint64_t previous_calls_version_ = 0;
  int last_call_row_ = -1;
  RowChangeMarks changes_;
};
