#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/table_multis.h"

// Work carried from one pass over the log to the next. Each pass keeps its state after the
// settled rows (every row above the entry row) and starts again there, unless the table
// reports a change among them (RowChangeMarks); the entry row is always read afresh.
// next_row 0: nothing carried.

// The multiplier pass: the slots filled so far and the pairs they hold.
struct MultiplierProgress {
  int next_row = 0;
  TableMultis slots;
  std::unordered_set<std::string> stored;  // club and day pairs counted so far
  int used = 0;
  std::string contest_dates;  // the log's two contest dates the days were read with
};

// The score: sums over the settled rows.
struct ScoreProgress {
  int next_row = 0;
  long long points = 0;
  int multis = 0;
  int valid = 0;
};

// The work file's table lines of the settled rows (header row included), as written.
struct WorkFileCellsText {
  int next_row = 0;
  std::string text;
};

// What the last count of the whole log scored the contacts with. A contact's points follow
// from its call, the station's own entity and continent, the official stations and the
// country table; whether it repeats an earlier one follows from the rows above it and the
// contest dates.
struct PointsBasis {
  bool counted = false;
  std::string station_dxcc;
  std::string station_continent;
  std::string contest_dates;
  std::uint64_t countries = 0;  // CountryTable::stamp
  std::vector<std::string> officials;
};

struct LogProgress {
  MultiplierProgress multipliers;
  ScoreProgress score;
  WorkFileCellsText file_cells;
  PointsBasis points;
};
