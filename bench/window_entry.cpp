// Contacts completed in the real log window (offscreen platform), on logs of 1,000, 10,000
// and 50,000 contacts: the call and the fields typed at the keyboard, then the Enter that
// completes the contact, timed until the window has painted; each paired in the same run
// with the bare durable write of the work file it leaves (temporary file, write, sync,
// rename of the same bytes). Also a key typed into the call cell at 100 and at 50,000
// contacts, and the peak resident memory. Prints ratios of medians.
//
// Usage: kova_window_bench [contacts...]     (default 1000 10000 50000)
//        kova_window_bench --memory 50000    (peak resident memory with that log open)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/support/scripted_view.h"
#include "contest_log.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ports/downloader.h"
#include "ports/password_store.h"
#include "shell/start_window_logic.h"
#include "ui/log_window.h"
#include "ui/program.h"
#include "ui/start_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class NoDownloads : public Downloader {
 public:
  bool download(const std::string&, const std::string&) override { return false; }
};
class NoKeyring : public PasswordStore {
 public:
  std::string read(const std::string&) override { return {}; }
  bool write(const std::string&, const std::string&, std::string& reason) override {
    reason = "none";
    return false;
  }
  void forget(const std::string&) override {}
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What the event loop does after a key: posted events, paints, and the deletion of the
// closed cell editor (deferred deletes wait for the loop, which a benchmark does not run).
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

void type(const QString& keys) {
  for (QChar c : keys) {
    QWidget* target = QApplication::focusWidget();
    if (c == '\r')
      QTest::keyClick(target, Qt::Key_Return);
    else
      QTest::keyClick(target, c.toLatin1());
  }
}

// The program started in a private copy of the program folder, its log window showing a
// work file of `contacts` contacts.
struct OpenLog {
  fs::path folder;
  FakeClock clock;
  NoDownloads downloads;
  NoKeyring keyring;
  std::unique_ptr<Program> program;

  explicit OpenLog(int contacts) {
    folder = fs::temp_directory_path() / ("kova-window-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(KOVA_PROGRAM_DIR, folder, fs::copy_options::recursive);
    fs::remove_all(folder / "Files");
    fs::remove(folder / "KOVA_160.ini");
    ProgramServices services;
    services.downloader = &downloads;
    services.passwords = &keyring;
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
    program = std::make_unique<Program>(folder.string(), clock, services);
    program->logWindow();  // all made and loaded, as once the start window has been seen
    Session& s = program->session();
    StartControls& c = s.start;
    c.call = s.station.indicatif = "F6ABC";
    c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
    BitBtn_creerClick(s, program->view(), s.files.Dossier_files + "/bench.160");
    fill_contest_log(s, contacts);
    s.log.Nb_qso = contacts + 1;
    program->start();
    settle();
    QTest::mouseClick(program->startWindow().findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
    LogWindow& w = program->logWindow();
    w.activateWindow();
    if (!QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000))
      throw std::runtime_error("the log window did not come up");
    w.clock()->stop();
    settle();
  }
  ~OpenLog() {
    program.reset();
    fs::remove_all(folder);
  }
  Session& session() { return program->session(); }
};

// Kept out of line so that a profiler can single out the completing Enter.
[[gnu::noinline]] void press_completing_enter() {
  type("\r");
  settle();
}

struct Figures {
  double enter = 0, write = 0, contact = 0;
};

// Median times of the completing Enter, of the bare durable write and of a whole contact.
Figures complete_contacts(OpenLog& log, int count, bool paired_with_write = true) {
  std::vector<double> enters, writes, contacts;
  const std::string path = log.session().files.Chemin_fichier;
  for (int i = 0; i < count; ++i) {
    const QString call = QString("f5n%1").arg(i);
    const int rows = log.session().Grille.rowCount();
    auto start = Clock::now();
    type(call + "\rnewop\r");
    type("nm");
    settle();
    auto before_enter = Clock::now();
    press_completing_enter();
    auto end = Clock::now();
    enters.push_back(std::chrono::duration<double>(end - before_enter).count());
    contacts.push_back(std::chrono::duration<double>(end - start).count());
    if (log.session().Grille.rowCount() != rows + 1)
      throw std::runtime_error("the contact was not completed");
    if (!paired_with_write) continue;  // the bytes read back would weigh on the memory
    const std::string bytes = text_file::read_all(path);
    auto w0 = Clock::now();
    text_file::write_or_throw(path, bytes);
    writes.push_back(std::chrono::duration<double>(Clock::now() - w0).count());
  }
  if (writes.empty()) writes.push_back(0);
  return {median(enters), median(writes), median(contacts)};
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

long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--memory") {
    int contacts = args.size() > 1 ? std::stoi(args[1]) : 50000;
    {
      OpenLog log(contacts);
      complete_contacts(log, 3, false);
      std::printf("peak resident memory with %d contacts open: %.1f MB\n", contacts,
                  peak_resident_kb() / 1024.0);
    }
    return 0;
  }
  std::vector<int> sizes;
  for (const std::string& a : args) sizes.push_back(std::stoi(a));
  if (sizes.empty()) sizes = {1000, 10000, 50000};
  for (int n : sizes) {
    OpenLog log(n);
    complete_contacts(log, 3);  // warm up
    Figures f = complete_contacts(log, 15);
    std::printf("%6d contacts: completing Enter / bare durable write = %.2f"
                "   (whole contact typed / write = %.2f)\n",
                n, f.enter / f.write, f.contact / f.write);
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
  return 0;
}
