// The welcome-back start with a large log (offscreen platform): the program made, its start
// window showing the last run's work file loaded and counted, OK pressed, until the log
// window has painted its grid. Each start is paired in the same run with the bare durable
// write of that work file (temporary file, write, sync, rename); prints the ratio of the
// medians, and the two halves of the start against the same write.
//
// Usage: kova_welcome_back_bench [contacts] [runs]     (default 10000 7)
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "open_log.h"
#include "ui/first_paint.h"
#include "window_bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void wait_for(const bool& flag, const char* what) {
  if (!QTest::qWaitFor([&] { return flag; }, 20000)) throw std::runtime_error(what);
}

struct Start {
  double start_window = 0;  // made, the work file loaded and counted, painted
  double log_window = 0;    // from there, OK to the painted grid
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int contacts = argc > 1 ? std::stoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::stoi(argv[2]) : 7;
  OpenLog log(contacts);  // the work file saved and named in the settings
  const std::string path = log.session().files.Chemin_fichier;
  log.program.reset();
  welcome_back(log);  // warm-up: fonts and the file in the page cache
  std::vector<double> whole, first, second, writes;
  for (int i = 0; i < runs; ++i) {
    const Start s = welcome_back(log);
    first.push_back(s.start_window);
    second.push_back(s.log_window);
    whole.push_back(s.start_window + s.log_window);
    writes.push_back(durable_write_seconds(path));
  }
  const double write = median(writes);
  std::printf("welcome back with %d contacts, median of %d: to the painted log window / "
              "durable write of its work file = %.2f\n",
              contacts, runs, median(whole) / write);
  std::printf("  start window loaded and painted / write = %.2f; OK to the painted grid / "
              "write = %.2f (write %.1f ms)\n",
              median(first) / write, median(second) / write, write * 1000);
  return 0;
}
