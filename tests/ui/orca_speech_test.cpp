// A contest as a blind operator hears it: Debian's screen reader, Orca, reads the program on
// an X display, a window manager and a D-Bus session of the test's own, and the verdict is
// what Orca itself says (the sentences of its debug log). The keys wait for Orca: each step
// goes on once Orca has said what the step is to make it say.
#include <QApplication>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <string>
#include <filesystem>
#include <vector>

#include "model/session.h"
#include "own_display.h"
#include "screen_reader_orca.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// What Orca says from now on, read from its debug log.
class OrcaHears {
 public:
  explicit OrcaHears(std::string log) : log_(std::move(log)) {}
  // Waits, within the test's patience, until Orca has said something holding each of the
  // parts (in one sentence or several) since the last step; that is the step's end.
  bool said(const std::vector<QString>& parts) {
    bool all = false;
    QTest::qWaitFor(
        [&] {
          const std::vector<std::string> lines = orca_spoken_lines(log_);
          heard_ = QString();
          for (std::size_t i = from_; i < lines.size(); ++i)
            heard_ += QString::fromStdString(lines[i]) + '\n';
          all = std::all_of(parts.begin(), parts.end(),
                            [&](const QString& p) { return heard_.contains(p); });
          if (all) from_ = lines.size();
          return all;
        },
        qEnvironmentVariableIntValue("TMP_PATIENCE") ? qEnvironmentVariableIntValue("TMP_PATIENCE") : kPatienceMs);
    return all;
  }
  // What Orca said since the last step's end.
  std::string heard() const { return heard_.toStdString(); }

 private:
  std::string log_;
  std::size_t from_ = 0;
  QString heard_;
};

QWidget* focused() { return QApplication::focusWidget(); }

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(focused(), nullptr);
  QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

struct Step {
  QString keys;  // typed as an operator types them; '\t' is Tab, '\r' Enter
  std::vector<QString> said;
};

void type_keys(const QString& keys) {
  for (QChar c : keys) {
    if (c == '\t')
      press(Qt::Key_Tab);
    else
      typeAsOperator(QString(c));
  }
}

// Tab until the control has the focus, as an operator who listens for it; false when Tab
// went round the window without reaching it.
bool tab_to(QWidget* control) {
  for (int tabs = 0; tabs < 80 && focused() != control; ++tabs) press(Qt::Key_Tab);
  return focused() == control;
}

// Run by the test below, in a program that Orca reads.
using OrcaChild = ProgramFixture;
TEST_F(OrcaChild, DISABLED_ContestSpoken) {
  OrcaHears orca(qEnvironmentVariable("KOVA_ORCA_LOG").toStdString());
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  Session& s = program->session();
  s.start.nr_club = "12";
  StartWindow& start = program->startWindow();
  start.choosePath = [&](StartWindow::FileChoice) {
    return QString::fromStdString(s.files.Dossier_files + "/orca.160");
  };
  program->start();
  waitForUpdateReport(2);
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, kPatienceMs));
  auto run = [&](const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.keys.toStdString());
      type_keys(step.keys);
      EXPECT_TRUE(orca.said(step.said)) << "Orca said:\n" << orca.heard();
    }
  };
  // The station, field by field.
  run({
      {"", {"Call"}},
      {"F6ABC\t", {"Op\u00e9rateur"}},
      {"\t", {"Club"}},
      {"\t", {"Club n\u00b0"}},
      {"\t", {"Cat\u00e9gorie"}},
      {"\t", {"DXCC"}},
      {"\t", {"Pr\u00e9nom"}},
      {"JEAN\t", {"Nom"}},
      {"DUPONT\t", {"Rue"}},
      {"\t", {"Ville"}},
      {"PARIS\t", {"Code postal"}},
      {"75001\t", {"Pays"}},
      {"FRANCE\t", {"D\u00e9calage UTC"}},
  });
  // The work file, then the log window.
  ASSERT_TRUE(tab_to(start.findChild<QPushButton*>("BitBtn_creer")));
  run({{"\r", {"Fichier : orca.160"}}});
  ASSERT_TRUE(tab_to(start.findChild<QPushButton*>("BitBtn_OK")));
  run({
      {"\r", {"KOVA 160z", "Indicatif", "QSO 1"}},
      {"F5ABC\r", {"PIERRE", "ABC", "12", "France", "1 point"}},
      {"\r\r\r", {"score "}},
      {"G4XYZ\r", {"Nom", "QSO 2"}},
      {"JOHN\rABC\r4\r", {"score "}},
      {"F5ABC\r", {"DOUBLON"}},
  });
  press(Qt::Key_F10);
  EXPECT_TRUE(orca.said({"score "})) << orca.heard();
  typeAsOperator("F5");
  press(Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(orca.said({"indicatifs connus : F5ABC"})) << orca.heard();
}

TEST(OrcaTest, OrcaSpeaksTheContest) {
  if (!QFile::exists("/usr/bin/orca") || !QFile::exists("/usr/bin/speech-dispatcher"))
    GTEST_SKIP() << "needs orca and speech-dispatcher (scripts/install-deps.sh)";
  OwnDisplay display("1366x768x24");
  ASSERT_EQ(display.error(), "");
  WindowManager manager(display.name());
  ASSERT_EQ(manager.error(), "");
  PrivateSessionBus bus;
  ASSERT_EQ(bus.error(), "");
  OrcaScreenReader orca(
      {"DISPLAY=" + display.name(), "DBUS_SESSION_BUS_ADDRESS=" + bus.address()});
  ASSERT_EQ(orca.error(), "");
  QProcessEnvironment child_env = QProcessEnvironment::systemEnvironment();
  for (const std::string& e : orca.environment()) {
    const std::size_t eq = e.find('=');
    child_env.insert(QString::fromStdString(e.substr(0, eq)),
                     QString::fromStdString(e.substr(eq + 1)));
  }
  child_env.remove("WAYLAND_DISPLAY");
  child_env.insert("KOVA_TEST_PLATFORM", "xcb");
  child_env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  child_env.insert("KOVA_ORCA_LOG", QString::fromStdString(orca.debugLog()));
  expect_child_test_passes(child_env, "OrcaChild.*");
  std::filesystem::copy_file(orca.debugLog(), "/tmp/i34/last-orca.log", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
