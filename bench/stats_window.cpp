// The statistics of a contest log beside one full count of it (Recompte), on logs of 1,000
// and 10,000 contacts with the real reference files, on the offscreen platform: the figures
// computed (contest_stats), the statistics window filled and painted, and the picture
// drawn off screen. Prints the medians and their ratios to the count.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "contest_log.h"
#include "median_time.h"
#include "logging/score.h"
#include "stats/contest_stats.h"
#include "ui/stats_chart.h"
#include "ui/stats_window.h"

namespace {

// Two nights of contacts from 19:00, one every 30 to 90 seconds in turn.
void spread_over_two_nights(Session& s) {
  QsoTable& g = s.Grille;
  s.log.Date_jour1 = "05/12/2026";
  s.log.Date_jour2 = "06/12/2026";
  const int contacts = g.lastRow() - 1;
  for (int r = 1; r <= contacts; ++r) {
    const bool second = r > contacts / 2;
    const int i = second ? r - contacts / 2 : r;
    const int minute = (19 * 60 + i * 3 / 4 + (i % 3)) % (24 * 60);
    g.setCell(QsoTable::Time, r,
              std::to_string(minute / 60 / 10) + std::to_string(minute / 60 % 10) + ":" +
                  std::to_string(minute % 60 / 10) + std::to_string(minute % 10));
  }
}

void measure(int contacts) {
  FakeClock clock;
  Session s(clock);
  load_program_references(s);
  fill_contest_log(s, contacts);
  spread_over_two_nights(s);
  const QsoTable typed = s.Grille;
  const int runs = contacts > 5000 ? 7 : 21;
  const double recount = median_seconds(runs, [&] {
    s.Grille = typed;
    Recompte(s);
  });
  long long sink = 0;
  const double figures = median_seconds(runs, [&] { sink += contest_stats(s).score; });
  StatsWindow window(s);
  window.show();
  const double painted = median_seconds(runs, [&] {
    window.showFigures();
    sink += window.grab().width();
  });
  const double picture = median_seconds(
      runs, [&] { sink += stats_picture(contest_stats(s), {s.station.indicatif, s.textes}).width(); });
  std::printf("%6d contacts: Recompte %.2f ms; statistics %.2f ms (%.2fx); window filled and "
              "painted %.2f ms (%.2fx); picture %.2f ms (%.2fx)  [%lld]\n",
              contacts, recount * 1e3, figures * 1e3, figures / recount, painted * 1e3,
              painted / recount, picture * 1e3, picture / recount, sink % 10);
}

}  // namespace

constexpr char kUsage[] =
    "Usage: kova_stats_bench [contacts...]     the statistics beside one count of logs of these\n"
    "                                          sizes (default 1000 10000)\n";

int main(int argc, char** argv) {
  const std::vector<int> sizes = BenchArguments(argc, argv, kUsage).counts({1000, 10000});
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return measured_or_failed([&] {
    for (int contacts : sizes) measure(contacts);
  });
}
