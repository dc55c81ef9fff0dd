#include "checking/results_csv.h"

#include <algorithm>

#include "checking/ranking.h"

namespace {

// A value never breaks the line into more fields.
std::string field(std::string text) {
  std::replace(text.begin(), text.end(), ';', ',');
  return text;
}

}  // namespace

void write_results_csv(const CheckResults& results, std::ostream& out) {
  out << "category;call;club;qsos;valid;points;multipliers;raw_score;checked_score\r\n";
  for (std::size_t i : ranking(results)) {
    const LogCheck& l = results.logs[i];
    out << l.category << ';' << field(l.call) << ';' << field(l.club) << ';' << l.raw.qsos << ';'
        << l.checked.valid << ';' << l.checked.points << ';' << l.checked.multipliers << ';'
        << l.raw.score << ';' << l.checked.score << "\r\n";
  }
}
