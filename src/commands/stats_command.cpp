/*
 * Reads a work file's statistics into a caller's session and prints them as text lines on standard
 * output.
 */
#include "commands/stats_command.h"

#include <cstdio>

#include "session/session.h"
#include "session/system_clock.h"
#include "shell/statistics_file.h"
#include "stats/stats_lines.h"

bool work_file_statistics(const CommandEnvironment& env, Session& s, const std::string& work_file,
                          ContestStats& stats) {
  const WorkFileStatistics read = statistics_of_work_file(s, env.folders, work_file);
  if (!read.error.empty()) {
    say(env, read.error);
    return false;
  }
  // stats is assigned only on success, so on failure the caller's value is left as it was.
  stats = read.stats;
  return true;
}

int print_statistics(const CommandEnvironment& env, const std::string& work_file) {
  SystemClock clock;
  Session s(clock);
  ContestStats stats;
  if (!work_file_statistics(env, s, work_file, stats)) return 1;
  std::fputs(stats_lines(stats).c_str(), stdout);
  // Exit code 1 when standard output cannot be flushed.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
