#pragma once
#include <array>
#include <string>
#include <vector>

#include "checking/check_results.h"
#include "import/contact_row.h"
#include "model/short_date.h"

struct Session;

// A received log counted by the program's own scoring, as --import then --stats count it:
// its contacts laid in the log table as an import lays them (day as a date, time, number,
// call, report, name, club, club number), the contest dates from first_day, the club check
// of every row (a club missing from the club list marked "*", which brings no multiplier),
// then Recompte (duplicates, points, club multipliers per day, score). s must hold the reference lists; its log and station are replaced.
// The cells of the check's texts as a laid row holds them, made once for all the logs.
class LaidCells {
 public:
  explicit LaidCells(const TextPool& texts);
  const std::string& cell(LaidText which, TextId id) const {
    return cells_[static_cast<std::size_t>(which)][id];
  }
  std::string time(int minutes) const {
    return minutes >= 0 && minutes < static_cast<int>(times_.size()) ? times_[static_cast<std::size_t>(minutes)]
                                                                     : laid_time(minutes);
  }

 private:
  std::array<std::vector<std::string>, 5> cells_;  // by LaidText, then text
  std::vector<std::string> times_;                 // by minute of the day
};

struct Rescored {
  LogScore score;
  std::vector<long long> points;  // per contact laid, as its points cell says
  std::vector<bool> dupe;         // per contact laid
};

// keep, when given, names the contacts laid (one flag per contact of the log); the others are
// left out as if never logged.
Rescored rescore_log(Session& s, const StationLog& log, const LaidCells& cells, const Date& first_day,
                     const std::vector<bool>* keep = nullptr);
