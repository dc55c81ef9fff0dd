/*
 * Starts the whole program for each test in a fresh temporary copy of the program folder, with a
 * fake clock, a downloader that always fails and a password store held in memory. A BoxAnswerer
 * polls for modal message boxes, records their text and clicks a queued button, falling back to OK
 * and then Cancel. Tests reach the log window through createLogAndEnter, which creates a work
 * file, starts the program, waits for the update report and presses OK. enterActiveLog then waits
 * until the log window is active. Other helpers type keys and rerun this test program in a child
 * process under a chosen environment.
 */
#include "ui_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "session/session.h"
#include "shell/start_window_logic.h"
#include "ui/clickable_label.h"
#include "ui/log_window.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"

BoxAnswerer::BoxAnswerer() {
  // The timer is a child of the answerer, so it stops and is deleted along with it.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &BoxAnswerer::poll);
  timer->start(20);
}

void BoxAnswerer::answer(std::initializer_list<QMessageBox::StandardButton> buttons) {
  for (auto b : buttons) pending_.append(b);
}

void BoxAnswerer::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  texts.append(box->text());
  // When no button is queued, NoButton matches no button of the box, so the fallbacks below pick
  // the button.
  QMessageBox::StandardButton wanted = pending_.isEmpty() ? QMessageBox::NoButton : pending_.takeFirst();
  QAbstractButton* button = box->button(wanted);
  if (!button) button = box->button(QMessageBox::Ok);
  if (!button) button = box->button(QMessageBox::Cancel);
  if (button) button->click();
}

void ProgramFixture::SetUp() {
  // Copied before the program is built: the program runs from dir.path(), not from the build
  // folder.
  std::filesystem::copy(KOVA_PROGRAM_DIR, dir.path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  // Without the copied Files folder and ini file, no work file or setting from an earlier run
  // leaks in.
  std::filesystem::remove_all(dir.file("Files"));
  std::filesystem::remove(dir.file("KOVA_160.ini"));
  // A test may start the program again: counts begin anew with each program.
  downloader.tries = 0;
  boxes.texts.clear();
  ProgramServices services;
  services.downloader = &downloader;
  services.passwords = &passwords;
  services.master_list_reader = master_list_reader;
  // Built last, once the services it is handed are in place.
  program = std::make_unique<Program>(dir.path(), clock, services);
}

// The program is destroyed here, before the fixture members it was handed.
void ProgramFixture::TearDown() { program.reset(); }

void ProgramFixture::waitForUpdateReport(int downloads) {
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Ready means at least that many failed downloads, the update finished and no box still
        // open.
        return downloader.tries >= downloads && !program->referenceUpdate().running() &&
               !QApplication::activeModalWidget();
      },
      kPatienceMs));
  // The update's report boxes are dropped, so a test counts only the boxes it causes.
  boxes.texts.clear();
}

bool ProgramFixture::waitForClockTick() {
  QTimer& timer = *program->logWindow().clock();
  const int interval = timer.interval();
  std::string& status = program->session().display.Label2;
  status.clear();
  // start(1) also restarts the timer; the interval saved above is restored afterwards whether or
  // not a tick came.
  timer.start(1);  // the next tick now rather than within a second
  bool ticked = QTest::qWaitFor([&] { return !status.empty(); }, kPatienceMs);
  timer.start(interval);
  return ticked;
}

void ProgramFixture::createLogAndEnter(const std::string& name, const char* flag) {
  Session& s = program->session();
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  // Every other station field gets "X", so OK is enabled, as asserted below.
  c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  // The work file is created before the program starts, so the start window finds it.
  BitBtn_creerClick(s, program->view(), s.files.Dossier_files + "/" + name + ".160");
  program->start();
  // The update on showing the start window tries two downloads, both failing here.
  waitForUpdateReport(2);
  if (flag)
    QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>(flag), Qt::LeftButton);
  auto* ok = program->startWindow().findChild<QPushButton*>("BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);
}

void ProgramFixture::enterActiveLog(const std::string& name, const char* flag) {
  createLogAndEnter(name, flag);
  LogWindow& w = program->logWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
}

void typeAsOperator(const QString& keys) {
  for (QChar c : keys) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (c == '\r')
      QTest::keyClick(target, Qt::Key_Return);
    else
      QTest::keyClick(target, c.toLatin1());
  }
}

void expect_child_test_passes(const QProcessEnvironment& env, const char* filter,
                              int limit_ms) {
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // This same executable runs again, limited to the named tests; disabled ones are run as well.
  child.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=") + filter, "--gtest_also_run_disabled_tests"});
  // Within the test's own time limit, so that a child that hangs still shows its output.
  const bool ended = child.waitForFinished(limit_ms);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  const std::string out = QString::fromUtf8(child.readAll()).toStdString();
  ASSERT_TRUE(ended) << "the child did not end: " << out;
  EXPECT_EQ(child.exitCode(), 0) << out;
  // Every test the filter names ran and passed.
  EXPECT_NE(out.find("[  PASSED  ] "), std::string::npos) << out;
  // "[  PASSED  ] 0 tests" means the filter matched nothing.
  EXPECT_EQ(out.find("[  PASSED  ] 0 tests"), std::string::npos) << out;
  EXPECT_EQ(out.find("[  FAILED  ]"), std::string::npos) << out;
}

QProcessEnvironment accessible_child_environment(const std::vector<std::string>& entries) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const std::string& e : entries) {
    const std::size_t eq = e.find('=');
    // For "A=b" this gives A and b; an entry with no '=' makes npos + 1 wrap to 0, so the whole
    // entry becomes both name and value.
    env.insert(QString::fromStdString(e.substr(0, eq)), QString::fromStdString(e.substr(eq + 1)));
  }
  // Wayland is removed and xcb forced, so the child draws on the X server with the accessibility
  // bus on.
  env.remove("WAYLAND_DISPLAY");
  env.insert("KOVA_TEST_PLATFORM", "xcb");
  env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  return env;
}
