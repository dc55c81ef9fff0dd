#include "app/stats_picture_command.h"

#include <stdexcept>

#include "commands/stats_command.h"
#include "config/language.h"
#include "model/io_error.h"
#include "session/session.h"
#include "session/system_clock.h"
#include "shell/quiet_session.h"
#include "ui/plugins/charts_plugin.h"
#include "ui/stats_chart.h"

int write_statistics_picture(const CommandEnvironment& env, const std::string& work_file,
                             const std::string& png) {
  SystemClock clock;
  Session s(clock);
  ContestStats stats;
  if (!work_file_statistics(env, s, work_file, stats)) return 1;
  // The picture's texts in the language the work file was kept in.
  CollectedMessages quiet;
  Charge_langue(s, quiet);
  try {
    const ChartsPlugin& charts = charts_plugin();  // drawn by the chart plugin
    charts.save_picture(stats, StatsPictureText{s.station.indicatif, s.textes}, png);
  } catch (const IoError& e) {
    say(env, png + ": " + e.what());
    return 1;
  } catch (const std::runtime_error& e) {  // the plugin is missing
    say(env, e.what());
    return 1;
  }
  return 0;
}
