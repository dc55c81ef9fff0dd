#pragma once
#include <string>

#include "commands/command_environment.h"
#include "stats/contest_stats.h"

struct Session;

// The statistics of a work file read into s with the references of the program folder's
// layout; false with the reason on standard error when the file cannot be read or holds no
// contact.
bool work_file_statistics(const CommandEnvironment& env, Session& s, const std::string& work_file,
                          ContestStats& stats);

// --stats: the statistics of a work file on standard output, tab-separated, with no window.
// Returns the exit code: 0, or 1 with the reason on standard error.
int print_statistics(const CommandEnvironment& env, const std::string& work_file);
