/*
 * Tells whether two calls are within one or two edits of each other but not equal, using a
 * Levenshtein table kept one row at a time.
 */
#include "checking/call_likeness.h"

#include <algorithm>
#include <vector>

bool one_or_two_off(std::string_view a, std::string_view b) {
  if (a == b) return false;
  const std::size_t n = a.size(), m = b.size();
  // Lengths three or more apart need at least three edits, so the table is skipped; G3BB against
  // G3BBB differs in length by 1 and ends with distance 1, true.
  if ((n > m ? n - m : m - n) > 2) return false;
  // Levenshtein distance, one row at a time: calls are short.
  std::vector<std::size_t> row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) row[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    // diagonal holds the previous row's value at j-1, the base of the substitution cost, before it
    // is overwritten.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[m] <= 2;
}
