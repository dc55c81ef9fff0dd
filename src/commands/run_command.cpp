/*
 * Sends a parsed command line either to its own ending text or to the one terminal command it asks
 * for.
 */
#include "commands/run_command.h"

#include <cstdio>

#include "commands/check_logs_command.h"
#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/stats_command.h"

int print_reading(const CommandLineReading& reading) {
  std::fputs(reading.out.c_str(), stdout);
  std::fputs(reading.err.c_str(), stderr);
  // A failed flush of standard output turns a 0 into 1, but an error keeps its own code.
  if (std::fflush(stdout) != 0 && reading.exit_code == 0) return 1;
  return reading.exit_code;
}

bool asks_command(const CommandLine& line) {
  return !line.check_folder.empty() || !line.import_log.empty() || !line.stats_file.empty() ||
         !line.export_file.empty();
}

int run_command(const CommandEnvironment& env, const CommandLine& line) {
  // The first non-empty option wins: check-logs, then import, then stats, then export, which also
  // runs when none is set.
  if (!line.check_folder.empty()) return check_log_folder(env, line.check_folder, line.check_out);
  if (!line.import_log.empty()) return import_log_file(env, line.import_log, line.import_target);
  if (!line.stats_file.empty()) return print_statistics(env, line.stats_file);
  return export_work_file(env, line.export_file);
}
