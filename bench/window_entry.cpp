// Contacts completed in the real log window (offscreen platform), on logs of 1,000, 10,000
// and 50,000 contacts: the call and the fields typed at the keyboard, then the Enter that
// completes the contact, timed until the window has painted; each paired in the same run
// with the bare durable write of the work file it leaves (temporary file, write, sync,
// rename of the same bytes), and the processor time of the whole contact typed against that
// write. Also a key typed into the call cell at 100 and at 50,000 contacts, and the resident
// memory. Prints ratios of medians.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/support/scripted_view.h"
#include "bench_arguments.h"
#include "contest_log.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ports/downloader.h"
#include "ports/password_store.h"
#include "export/export_commands.h"
#include "platform/freed_memory.h"
#include "open_log.h"
#include "window_bench_support.h"
#include "shell/start_window_logic.h"
#include "ui/log_window.h"
#include "ui/program.h"
#include "ui/start_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void type(const QString& keys) {
  for (QChar c : keys) {
    QWidget* target = QApplication::focusWidget();
    if (c == '\r')
      QTest::keyClick(target, Qt::Key_Return);
    else
      QTest::keyClick(target, c.toLatin1());
  }
}

// Kept out of line so that a profiler can single out the completing Enter.
[[gnu::noinline]] void press_completing_enter() {
  type("\r");
  settle();
}

struct Figures {
  double enter = 0, write = 0, contact = 0, cpu = 0;
};

// Seconds of processor time the program has used so far, all its threads.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median times of the completing Enter, of the bare durable write and of a whole contact.
Figures complete_contacts(OpenLog& log, int count, bool paired_with_write = true) {
  std::vector<double> enters, writes, contacts, cpu;
  const std::string path = log.session().files.Chemin_fichier;
  for (int i = 0; i < count; ++i) {
    const QString call = QString("f5n%1").arg(i);
    const int rows = log.session().Grille.rowCount();
    const double cpu_start = cpu_seconds();
    auto start = Clock::now();
    type(call + "\rnewop\r");
    type("nm");
    settle();
    auto before_enter = Clock::now();
    press_completing_enter();
    auto end = Clock::now();
    enters.push_back(std::chrono::duration<double>(end - before_enter).count());
    contacts.push_back(std::chrono::duration<double>(end - start).count());
    cpu.push_back(cpu_seconds() - cpu_start);
    if (log.session().Grille.rowCount() != rows + 1)
      throw std::runtime_error("the contact was not completed");
    if (!paired_with_write) continue;  // the bytes read back would weigh on the memory
    writes.push_back(durable_write_seconds(path));
  }
  if (writes.empty()) writes.push_back(0);
  return {median(enters), median(writes), median(contacts), median(cpu)};
}

// A letter typed into the call cell and taken back, painted each time.
double key_time(OpenLog& log, int count) {
  (void)log;
  std::vector<double> keys;
  for (int i = 0; i < count; ++i) {
    auto start = Clock::now();
    type("q");
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    settle();
    keys.push_back(std::chrono::duration<double>(Clock::now() - start).count() / 2);
  }
  return median(keys);
}

// A line of /proc/self/status in kB: VmRSS (resident now) or VmHWM (peak).
long resident_kb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return -1;
}

}  // namespace

constexpr char kUsage[] =
    "Usage: kova_window_bench [contacts...]     contacts completed in the log window on logs of\n"
    "                                           these sizes (default 1000 10000 50000)\n"
    "       kova_window_bench --memory [contacts]  resident memory with that log open, after\n"
    "                                           typing and after the exports (default 50000)\n";

int main(int argc, char** argv) {
  const BenchArguments arguments(argc, argv, kUsage);
  const std::vector<std::string>& args = arguments.words();
  const bool memory = !args.empty() && args[0] == "--memory";
  if (memory && args.size() > 2) arguments.refuse(args[2], "one size only with --memory");
  const int contacts = memory && args.size() > 1 ? arguments.count(args[1]) : 50000;
  const std::vector<int> sizes = memory ? std::vector<int>{} : arguments.counts({1000, 10000, 50000});
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return measured_or_failed([&] {
    if (memory) {
      {
        OpenLog log(contacts);
        complete_contacts(log, 3, false);
        std::printf("resident memory with %d contacts open, after typing: %.1f MB\n", contacts,
                    resident_kb("VmRSS:") / 1024.0);
        Ecrire_exports(log.session(), log.program->view());
        return_freed_memory();  // as the log window does after an export
        std::printf("  after the exports: %.1f MB (peak %.1f MB)\n", resident_kb("VmRSS:") / 1024.0,
                    resident_kb("VmHWM:") / 1024.0);
      }
      return;
    }
    for (int n : sizes) {
      OpenLog log(n);
      complete_contacts(log, 3);  // warm up
      Figures f = complete_contacts(log, 15);
      std::printf("%6d contacts: completing Enter / bare durable write = %.2f"
                  "   (whole contact typed / write = %.2f; its processor time / write = %.2f)\n",
                  n, f.enter / f.write, f.contact / f.write, f.cpu / f.write);
    }
    {
      double small = 0, large = 0;
      {
        OpenLog log(100);
        key_time(log, 5);
        small = key_time(log, 40);
      }
      {
        OpenLog log(50000);
        key_time(log, 5);
        large = key_time(log, 40);
      }
      std::printf("key in the call cell, 50,000 contacts / 100 contacts = %.2f\n", large / small);
    }
  });
}
