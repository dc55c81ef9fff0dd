/*
 * Runs --stats and --stats-png without a window. Each builds a session on the system clock and
 * reads the work file through counted(), which prints any read failure on standard error and
 * returns false. print_statistics writes the tab-separated lines to standard output.
 * write_statistics_picture first loads the texts and then hands the figures and the station's call
 * to the chart plugin. Both return the exit code, 0 or 1.
 */
#include "app/stats_command.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "config/language.h"
#include "model/io_error.h"
#include "session/session.h"
#include "platform/system_clock.h"
#include "shell/quiet_session.h"
#include "shell/statistics_file.h"
#include "stats/stats_lines.h"
#include "ui/plugins/charts_plugin.h"
#include "ui/program_folders.h"
#include "ui/stats_chart.h"

namespace {

// The statistics of the work file, or the reason on standard error.
bool counted(Session& s, const std::string& work_file, ContestStats& stats) {
  // The reference files are looked for from the application's directory, not from the current one.
  const WorkFileStatistics read = statistics_of_work_file(
      s, program_folders_of(QCoreApplication::applicationDirPath()), work_file);
  if (!read.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 read.error.c_str());
    return false;
  }
  stats = read.stats;
  return true;
}

}  // namespace

int print_statistics(const std::string& work_file) {
  SystemClock clock;
  Session s(clock);
  ContestStats stats;
  if (!counted(s, work_file, stats)) return 1;
  std::fputs(stats_lines(stats).c_str(), stdout);
  // A write error such as a closed pipe or a full disk shows only at the flush, and then gives
  // exit code 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int write_statistics_picture(const std::string& work_file, const std::string& png) {
  SystemClock clock;
  Session s(clock);
  ContestStats stats;
  if (!counted(s, work_file, stats)) return 1;
  // The picture's texts in the language the work file was kept in.
  CollectedMessages quiet;
  // Runs after counted() has read the work file into s, so the language comes from that file.
  Charge_langue(s, quiet);
  try {
    const ChartsPlugin& charts = charts_plugin();  // drawn by the chart plugin
    charts.save_picture(stats, StatsPictureText{s.station.indicatif, s.textes}, png);
  } catch (const IoError& e) {
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 png.c_str(), e.what());
    return 1;
  } catch (const std::runtime_error& e) {  // the plugin is missing
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), e.what());
    return 1;
  }
  return 0;
}
