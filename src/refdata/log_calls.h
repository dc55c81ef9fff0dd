#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/call_index.h"

class QsoTable;

// The calls of the logged contacts (every row but the header and the entry row), kept
// indexed as the log changes. A call typed into a logged row moves its row alone; a new
// or removed row makes it compare each row's call with the one it holds, which is far
// cheaper than searching every call at every key.
class LogCalls {
 public:
  void follow(const QsoTable& g);
  const CallIndex& index() const { return index_; }
  // Rows holding call; null when none.
  const std::vector<int>* rows_of(const std::string& call) const;

 private:
  void set_row(int row, const std::string& call);
  std::string_view held_call(std::size_t row) const;

  CallIndex index_;
  // Each row's call when last followed, as its id in the index (kNoId: none), and the
  // rows of each call by id: numbers, not a text a row.
  std::vector<std::uint32_t> row_ids_;
  std::vector<std::vector<int>> rows_by_id_;
  std::uint64_t seen_ = 0;  // the table's stamp when last followed
  bool followed_ = false;
};
