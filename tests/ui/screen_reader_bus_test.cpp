// A contest over the real AT-SPI bus, as a screen reader hears it: the program runs on an X
// display and a D-Bus session of the test's own with accessibility on, and a listener on the
// accessibility bus (pyatspi, as Orca uses) writes down the events a screen reader speaks.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <string>

#include "session/session.h"
#include "own_display.h"
#include "support/service_process.h"
#include "support/temp_dir.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qso_grid.h"
#include "ui/radio_dialog.h"
#include "ui/start_window.h"
#include "ui/stats_window.h"
#include "ui_fixture.h"

namespace {

QString heard_so_far(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Lines of the listener: type, role, name, parent's role, text. A line of that type on an
// object of that name whose text holds the part.
bool heard_line(const QString& heard, const QString& type, const QString& name,
                const QString& part) {
  for (const QString& line : heard.split('\n')) {
    const QStringList f = line.split('\t');
    if (f.size() == 5 && f[0] == type && f[2] == name && f[4].contains(part)) return true;
  }
  return false;
}

const char* const kFocus = "object:state-changed:focused";

// What the walk over the bus (atspi_walk.py) says of the program's active window. The event
// loop runs meanwhile: the walk's questions are answered.
QString walked_controls() {
  QProcess walk;
  walk.setProcessChannelMode(QProcess::MergedChannels);
  walk.start("/usr/bin/python3", {KOVA_SOURCE_DIR "/tests/ui/atspi_walk.py",
                                  QString::number(QCoreApplication::applicationPid())});
  const bool ended = QTest::qWaitFor([&] { return walk.state() == QProcess::NotRunning; },
                                     kPatienceMs);
  if (!ended) walk.kill();
  walk.waitForFinished();
  return QString::fromUtf8(walk.readAll());
}

// Fails on a control a screen reader reaches by keyboard and has no name for.
void expect_every_control_named_on_the_bus(const char* window, int at_least) {
  SCOPED_TRACE(window);
  const QString walked = walked_controls();
  EXPECT_FALSE(walked.contains("unnamed")) << walked.toStdString();
  const QRegularExpressionMatch count = QRegularExpression("walked (\\d+)").match(walked);
  ASSERT_TRUE(count.hasMatch()) << walked.toStdString();
  EXPECT_GE(count.captured(1).toInt(), at_least) << walked.toStdString();
}

// Run by the test below, in a program that the listener hears: three contacts typed, the
// third a duplicate.
using ScreenReaderBusChild = ProgramFixture;
TEST_F(ScreenReaderBusChild, DISABLED_ThreeContactsTyped) {
  const QString events = qEnvironmentVariable("KOVA_ATSPI_EVENTS");
  ASSERT_FALSE(events.isEmpty());
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  enterActiveLog();
  // Each step waits until the listener heard it, so that the events come in order.
  const struct {
    const char* keys;
    const char* type;
    const char* name;
    const char* heard;
  } steps[] = {
      {"", kFocus, "Indicatif", "QSO 1"},
      {"F5XYZ\r", kFocus, "Nom", "F5XYZ, France, 1 point"},
      {"PAUL\rABC\r1\r", kFocus, "Indicatif", "score "},
      {"G4ABC\rJOHN\rABC\r4\r", kFocus, "Indicatif", "score "},
      {"F5XYZ\r", kFocus, "Indicatif", "F5XYZ, DOUBLON, 0 point. score "},
  };
  // On a real display the focus passes through the grid while the cell editor moves on after
  // Enter: each key waits for the editor to be open and focused on another cell than the one
  // that took the Enter, as an operator waits to hear the next cell.
  auto* grid = program->logWindow().findChild<QsoGrid*>();
  ASSERT_NE(grid, nullptr);
  QModelIndex entered;
  auto type_into_cells = [&](const QString& keys) {
    for (QChar c : keys) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return line && line->isVisible() && grid->isAncestorOf(line) &&
                   grid->currentIndex() != entered;
          },
          kPatienceMs));
      if (c == '\r') entered = grid->currentIndex();
      typeAsOperator(QString(c));
    }
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    type_into_cells(step.keys);
    // The event loop runs meanwhile: the listener's questions about the focused cell are
    // answered.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return heard_line(heard_so_far(events), step.type, step.name, step.heard); },
        kPatienceMs))
        << step.heard << " not heard in:\n"
        << heard_so_far(events).toStdString();
  }
}

// Run by the test below: every window, walked as a screen reader walks it.
TEST_F(ScreenReaderBusChild, DISABLED_EveryWindowWalked) {
  enterActiveLog();
  expect_every_control_named_on_the_bus("log window", 15);
  LogWindow& log = program->logWindow();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return log.statsWindow() && log.statsWindow()->isActiveWindow(); }, kPatienceMs));
  expect_every_control_named_on_the_bus("statistics window", 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.isActiveWindow(); }, kPatienceMs));
  Session& s = program->session();
  s.station.email_envoi = "f6abc@example.org";
  s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
  s.station.port = s.start.Edit_port = "587";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->mailWindow().isActiveWindow(); },
                              kPatienceMs));
  expect_every_control_named_on_the_bus("mail window", 9);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.isActiveWindow(); }, kPatienceMs));
  RadioDialog radio(s.radio.settings, s.textes, &log);
  radio.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return radio.isActiveWindow(); }, kPatienceMs));
  expect_every_control_named_on_the_bus("radio dialog", 18);
  radio.reject();
  QTest::mouseClick(log.findChild<QToolButton*>("Retour"), Qt::LeftButton);
  StartWindow& start = program->startWindow();
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, kPatienceMs));
  expect_every_control_named_on_the_bus("start window", 28);
}

TEST(ScreenReaderBusTest, EveryControlIsNamedAndTheContestIsSpoken) {
  if (!QFile::exists("/usr/libexec/at-spi-bus-launcher") ||
      QProcess::execute("/usr/bin/python3", {"-c", "import pyatspi"}) != 0)
    GTEST_SKIP() << "needs at-spi2-core and python3-pyatspi (scripts/install-deps.sh)";
  ScreenReaderDesktop desktop;
  ASSERT_EQ(desktop.error(), "");
  const std::vector<std::string> env = desktop.environment();
  TempDir dir;
  const std::string events = dir.file("events.txt");
  ServiceProcess listener;
  listener.start({"/usr/bin/python3", KOVA_SOURCE_DIR "/tests/ui/atspi_listener.py", events},
                 dir.file("listener.log"), env);
  ASSERT_TRUE(wait_until([&] {
    return heard_so_far(QString::fromStdString(events)).startsWith("ready") || !listener.running();
  }));
  ASSERT_TRUE(listener.running()) << read_file(dir.file("listener.log"));

  QProcessEnvironment child_env = accessible_child_environment(env);
  child_env.insert("KOVA_ATSPI_EVENTS", QString::fromStdString(events));
  expect_child_test_passes(child_env, "ScreenReaderBusChild.*");
}

}  // namespace
