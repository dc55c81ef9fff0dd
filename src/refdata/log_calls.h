#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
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

  CallIndex index_;
  std::vector<std::string> row_calls_;  // the call each row held when last followed
  std::unordered_map<std::string, std::vector<int>> rows_;
  std::uint64_t seen_ = 0;  // the table's stamp when last followed
  bool followed_ = false;
};
