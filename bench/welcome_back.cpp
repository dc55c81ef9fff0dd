// The welcome-back start with a large log (offscreen platform): the program made, its start
// window showing the last run's work file loaded and counted, OK pressed, until the log
// window has painted its grid. Each start is paired in the same run with the same start on
// a log of 10 contacts, interleaved so that the machine's load weighs on both alike: their
// ratio is what the large log costs. Both are windows made and painted, of the same kind and
// the same tens of milliseconds, so that the ratio holds still from run to run where a ratio
// to one durable write (a sync of 1 to 3 ms that the disk's other users make swing) does
// not; the durable write of the work file is still given beside, in milliseconds, as the
// median of many writes. Prints the medians in milliseconds and their ratios.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "open_log.h"
#include "ui/first_paint.h"
#include "window_bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSmallLog = 10;
constexpr int kWrites = 31;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void wait_for(const bool& flag, const char* what) {
  if (!QTest::qWaitFor([&] { return flag; }, 20000)) throw std::runtime_error(what);
}

struct Start {
  double start_window = 0;  // made, the work file loaded and counted, painted
  double log_window = 0;    // from there, OK to the painted grid
  double whole() const { return start_window + log_window; }
};

// One welcome-back start in the folder of `log`, whose settings name its work file.
Start welcome_back(OpenLog& log) {
  ProgramServices services;
  services.downloader = &log.downloads;
  services.passwords = &log.keyring;
  const auto start = Clock::now();
  Program program(log.folder.string(), log.clock, services);
  bool start_painted = false, log_painted = false;
  after_first_paint(&program.startWindow(), [&] { start_painted = true; });
  program.start();
  wait_for(start_painted, "the start window did not paint");
  Start times;
  times.start_window = seconds_since(start);
  if (program.session().Grille.rowCount() < 3)
    throw std::runtime_error("the last run's work file was not loaded");
  const auto ok = Clock::now();
  // The log window is made once the start window has been seen (or at OK, at the latest).
  after_first_paint(&program.logWindow(), [&] { log_painted = true; });
  QTest::mouseClick(program.startWindow().findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
  wait_for(log_painted, "the log window did not paint");
  times.log_window = seconds_since(ok);
  program.logWindow().clock()->stop();
  return times;
}

// The medians of the starts' two halves.
Start median_halves(const std::vector<Start>& starts) {
  std::vector<double> first, second;
  for (const Start& s : starts) {
    first.push_back(s.start_window);
    second.push_back(s.log_window);
  }
  return {median(first), median(second)};
}

constexpr char kUsage[] =
    "Usage: kova_welcome_back_bench [contacts] [runs]     the welcome-back start of a log of\n"
    "                                                     that size beside the same start of a\n"
    "                                                     10-contact log (default 10000 7)\n";

}  // namespace

int main(int argc, char** argv) {
  const BenchArguments arguments(argc, argv, kUsage);
  const std::vector<std::string>& words = arguments.words();
  if (words.size() > 2) arguments.refuse(words[2], "one size and one number of runs at most");
  const int contacts = words.size() > 0 ? arguments.count(words[0], kSmallLog + 1) : 10000;
  const int runs = words.size() > 1 ? arguments.count(words[1]) : 7;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return measured_or_failed([&] {
    // The work files saved and named in the settings, each in a folder of its own.
    OpenLog large(contacts, "kova-welcome-back-large");
    OpenLog small(kSmallLog, "kova-welcome-back-small");
    const std::string path = large.session().files.Chemin_fichier;
    large.program.reset();
    small.program.reset();
    welcome_back(small);  // warm-up: fonts and the files in the page cache
    welcome_back(large);
    std::vector<Start> large_starts, small_starts;
    std::vector<double> whole_large, whole_small;
    for (int i = 0; i < runs; ++i) {
      small_starts.push_back(welcome_back(small));
      large_starts.push_back(welcome_back(large));
      whole_small.push_back(small_starts.back().whole());
      whole_large.push_back(large_starts.back().whole());
    }
    std::vector<double> writes;
    for (int i = 0; i < kWrites; ++i) writes.push_back(durable_write_seconds(path));
    const double l = median(whole_large), s = median(whole_small), write = median(writes);
    const Start lh = median_halves(large_starts), sh = median_halves(small_starts);
    std::printf("welcome back to the painted log window, median of %d interleaved runs: "
                "%d contacts / %d contacts = %.2f (%.1f ms / %.1f ms, %.1f ms more)\n",
                runs, contacts, kSmallLog, l / s, l * 1e3, s * 1e3, (l - s) * 1e3);
    std::printf("  start window loaded and painted: %.1f ms / %.1f ms; OK to the painted grid: "
                "%.1f ms / %.1f ms\n",
                lh.start_window * 1e3, sh.start_window * 1e3, lh.log_window * 1e3,
                sh.log_window * 1e3);
    std::printf("  durable write of the %d-contact work file, median of %d: %.2f ms; the "
                "start / that write = %.1f\n",
                contacts, kWrites, write * 1e3, l / write);
  });
}
