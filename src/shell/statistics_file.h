#pragma once
#include <string>

#include "model/program_layout.h"
#include "stats/contest_stats.h"

struct Session;

// The statistics of a work file for the command line: the reference lists of the program
// folder's layout, the work file read, the log counted (Recompte) and its figures. No
// question is asked: a copy left by an interrupted save is not taken.
struct WorkFileStatistics {
  ContestStats stats;
  // Why there are none (UTF-8, for a terminal): the references or the file could not be
  // read, or the file holds no contact. Empty when stats holds the figures.
  std::string error;
};
WorkFileStatistics statistics_of_work_file(Session& s, const ProgramFolders& folders,
                                           const std::string& path);
