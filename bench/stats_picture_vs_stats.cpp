// The statistics picture (--stats-png) beside the figures (--stats) of the same work file,
// each as its command computes it: the file read and counted, then the lines made or the
// picture drawn and written. Logs of contacts over one night, and of contacts 2 h 59 apart
// over months, as a date typed wrong spreads them: the picture must cost a few times the
// figures whatever the span. Prints the medians and their ratio.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "contest_log.h"
#include "median_time.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "shell/statistics_file.h"
#include "stats/stats_lines.h"
#include "ui/stats_chart.h"

namespace {

std::string hh_mm(int minute) {
  return text::pad2(minute / 60) + ":" + text::pad2(minute % 60);
}

// Every contact `step` seconds after the one before, from 05/12/2026 19:00, dated by day.
void spread(Session& s, long long step) {
  QsoTable& g = s.Grille;
  const int contacts = g.lastRow() - 1;
  for (int r = 1; r <= contacts; ++r) {
    const long long minute = 19 * 60 + (r - 1) * step / 60;
    const Date day = add_days(Date{2026, 12, 5}, static_cast<int>(minute / (24 * 60)));
    g.setCell(QsoTable::Day, r, format_short_date(day));
    g.setCell(QsoTable::Time, r, hh_mm(static_cast<int>(minute % (24 * 60))));
  }
}

void measure(const QTemporaryDir& dir, int contacts, const char* how, long long step) {
  FakeClock clock;
  const std::string path = dir.filePath("log.160").toStdString();
  const std::string png = dir.filePath("log.png").toStdString();
  {
    Session s(clock);
    load_program_references(s);
    s.station.indicatif = "F6ABC";
    s.log.Date_jour1 = "05/12/2026";
    s.log.Date_jour2 = "06/12/2026";
    fill_contest_log(s, contacts);
    spread(s, step);
    text_file::write_or_throw(path, work_file_text(s));
  }
  const int runs = contacts > 5000 ? 5 : 9;
  std::size_t sink = 0;
  std::size_t bars = 0;
  const double figures = median_seconds(runs, [&] {
    Session s(clock);
    const WorkFileStatistics read = statistics_of_work_file(s, std::string(KOVA_PROGRAM_DIR), path);
    sink += stats_lines(read.stats).size();
  });
  const double picture = median_seconds(runs, [&] {
    Session s(clock);
    const WorkFileStatistics read = statistics_of_work_file(s, std::string(KOVA_PROGRAM_DIR), path);
    save_stats_picture(read.stats, {s.station.indicatif, s.textes}, png);
    bars = read.stats.ten_minutes.size();
  });
  std::printf("%6d contacts %-26s --stats %8.1f ms   --stats-png %8.1f ms   ratio %5.2fx   "
              "(%zu bars)  [%zu]\n",
              contacts, how, figures * 1e3, picture * 1e3, picture / figures, bars, sink % 10);
}

}  // namespace

constexpr char kUsage[] =
    "Usage: kova_stats_picture_bench [contacts...]     --stats-png beside --stats on logs of\n"
    "                                                  these sizes (default 2000 16000)\n";

int main(int argc, char** argv) {
  const std::vector<int> sizes = BenchArguments(argc, argv, kUsage).counts({2000, 16000});
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return measured_or_failed([&] {
    QTemporaryDir dir;
    for (int contacts : sizes) {
      measure(dir, contacts, "over one night of 10 h", 10 * 3600 / contacts);
      measure(dir, contacts, "2 h 59 apart", 179 * 60);
    }
  });
}
