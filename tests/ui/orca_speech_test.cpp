// A contest as a blind operator hears it: Debian's screen reader, Orca, reads the program on
// an X display, a window manager and a D-Bus session of the test's own, and the verdict is
// what Orca itself says (the sentences of its debug log). The keys wait for Orca: each step
// goes on once Orca has said what the step is to make it say.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "session/session.h"
#include "own_display.h"
#include "screen_reader_orca.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// Orca asks the program about every event over the bus, and on a busy 2-core machine it may
// lag seconds behind: the bound for what it is to say.
constexpr int kOrcaPatienceMs = 3 * kPatienceMs;

// What Orca says from now on, read from its debug log.
class OrcaHears {
 public:
  explicit OrcaHears(std::string log) : speech_(std::move(log)) {}
  // Waits, within the test's patience, until Orca has said something holding each of the
  // parts (in one sentence or several) since the last step; that is the step's end.
  // The program's event loop sleeps meanwhile and wakes for each of Orca's questions, as it
  // does for a real operator: a wait that polls would answer each a few milliseconds late,
  // and Orca asks hundreds of them for a cell.
  bool said(const std::vector<QString>& parts) {
    QEventLoop loop;
    bool all = false;
    auto look = [&] {
      const std::vector<std::string>& lines = speech_.lines();
      heard_ = QString();
      for (std::size_t i = from_; i < lines.size(); ++i)
        heard_ += QString::fromStdString(lines[i]) + '\n';
      all = std::all_of(parts.begin(), parts.end(),
                        [&](const QString& p) { return heard_.contains(p); });
      if (all) {
        from_ = lines.size();
        loop.quit();
      }
    };
    look();
    if (all) return true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start(50);
    QTimer::singleShot(kOrcaPatienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    return all;
  }
  // What Orca said since the last step's end.
  std::string heard() const { return heard_.toStdString(); }
  // Everything Orca said.
  QString everything() {
    QString all;
    for (const std::string& line : speech_.lines()) all += QString::fromStdString(line) + '\n';
    return all;
  }

 private:
  OrcaSpeech speech_;
  std::size_t from_ = 0;
  QString heard_;
};

QWidget* focused() { return QApplication::focusWidget(); }

// Keys typed on the X server, as an operator's keyboard types them (xdotool's XTest): they
// reach the focused window through the window manager, and the screen reader hears them.
void x_keys(const QStringList& args) {
  ASSERT_EQ(QProcess::execute("/usr/bin/xdotool", args), 0) << args.join(' ').toStdString();
}

// '\t' is Tab, '\r' Enter, anything else a letter typed.
void type_keys(const QString& keys) {
  QString letters;
  auto type_letters = [&] {
    if (!letters.isEmpty()) x_keys({"type", "--delay", "30", std::exchange(letters, {})});
  };
  for (QChar c : keys) {
    if (c != '\t' && c != '\r') {
      letters += c;
      continue;
    }
    type_letters();
    x_keys({"key", c == '\t' ? "Tab" : "Return"});
  }
  type_letters();
}

struct Step {
  QString keys;
  std::vector<QString> said;  // each part in what Orca says after the keys
};

// Run by the test below, in a program that Orca reads.
using OrcaChild = ProgramFixture;
TEST_F(OrcaChild, DISABLED_ContestSpoken) {
  OrcaHears orca(qEnvironmentVariable("KOVA_ORCA_LOG").toStdString());
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  Session& s = program->session();
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  c.Prenom = "JEAN";
  c.nom = "DUPONT";
  c.nr_club = "12";
  c.Ville = "PARIS";
  c.Zip = "75001";
  c.pays = "FRANCE";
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
  // The first field, then every station field by its caption as Tab reaches it, a field's
  // whole content with it, up to the button that makes the work file.
  run({{"", {"Call", "F6ABC"}},
       {"\t", {"Op\u00e9rateur text"}},
       {"\t", {"Club editable combo box"}},
       {"\t", {"Club n\u00b0 text", "12 selected"}},
       {"\t", {"Cat\u00e9gorie editable combo box", "B: KOVA"}},
       {"\t", {"DXCC combo box"}},
       {"\t", {"Pr\u00e9nom text", "JEAN"}},
       {"\t", {"Nom text", "DUPONT"}},
       {"\t", {"Rue text"}},
       {"\t", {"Ville text", "PARIS"}},
       {"\t", {"Code postal text", "75001 selected"}},
       {"\t", {"Pays text", "FRANCE"}},
       {"\t", {"D\u00e9calage UTC text"}},
       {"\t", {"Cr\u00e9er push button"}},
       {"\r", {"Fichier : orca.160"}}});
  // On to OK with Tab, as the operator goes (what Orca says of the controls on the way is the
  // Tab-order tests' business).
  auto* ok = start.findChild<QPushButton*>("BitBtn_OK");
  for (int tabs = 0; tabs < 30 && focused() != ok; ++tabs) {
    QWidget* before = focused();
    type_keys("\t");
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() != before; }, kPatienceMs));
  }
  ASSERT_EQ(focused(), ok);
  run({
      {"\r", {"KOVA 160z", "Indicatif", "QSO 1"}},
      {"F5XYZ\r", {"Nom", "F5XYZ, France, 1 point"}},
      {"PAUL\r", {"Club", "QSO 1"}},
      {"ABC\r", {"Num\u00e9ro de club"}},
      {"1\r", {"Indicatif", "score 0 : 1 point"}},
      {"G4ABC\r", {"Nom", "G4ABC, England, 2 points"}},
      {"JOHN\r", {"Club", "QSO 2"}},
      {"ABC\r", {"Num\u00e9ro de club"}},
      {"4\r", {"Indicatif", "score 0 : 3 points"}},
      {"F5XYZ\r", {"F5XYZ, DOUBLON, 0 point. score 0 : 3 points"}},
  });
  x_keys({"key", "F10"});
  EXPECT_TRUE(orca.said({"notification score 0 : 3 points"})) << orca.heard();
  type_keys("F5X");  // over the duplicate, which stays selected
  // The operator asks for the matches once the letters are in the cell.
  ASSERT_TRUE(QTest::qWaitFor(
      [] {
        auto* cell = qobject_cast<QLineEdit*>(focused());
        return cell && cell->text() == "F5X";
      },
      kPatienceMs));
  x_keys({"key", "ctrl+F12"});
  EXPECT_TRUE(orca.said({"indicatifs connus : F5XYZ"})) << orca.heard();
  // The mail window, field by field.
  s.station.email_envoi = "f6abc@example.org";
  s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
  s.station.port = s.start.Edit_port = "587";
  x_keys({"key", "ctrl+m"});
  run({{"", {"ENVOI CR", "De f6abc@example.org"}},
       {"\t", {"A text", "kova160-logs@example.org selected"}},
       {"\t", {"CC f6abc@example.org"}},
       {"\t", {"Objet KOVA 160z F6ABC"}},
       {"\t", {"Voir la pi\u00e8ce jointe"}},
       {"\t", {"Pi\u00e8ce jointe orca.LOG"}},
       {"\t", {"Message"}},
       {"\t", {"S\u00e9curit\u00e9"}},
       {"\t", {"Identifiant"}},
       {"\t", {"mot de passe"}},
       {"\t", {"M\u00e9moriser"}}});
  // Nothing was said of a field left behind.
  EXPECT_FALSE(orca.everything().contains("unselected")) << orca.everything().toStdString();
}

TEST(OrcaTest, OrcaSpeaksTheContest) {
  if (!QFile::exists("/usr/bin/orca") || !QFile::exists("/usr/bin/speech-dispatcher") ||
      !QFile::exists("/usr/bin/xdotool"))
    GTEST_SKIP() << "needs orca, speech-dispatcher and xdotool (scripts/install-deps.sh)";
  ScreenReaderDesktop desktop;
  ASSERT_EQ(desktop.error(), "");
  OrcaScreenReader orca(desktop.environment());
  ASSERT_EQ(orca.error(), "");
  QProcessEnvironment child_env = accessible_child_environment(orca.environment());
  child_env.insert("KOVA_ORCA_LOG", QString::fromStdString(orca.debugLog()));
  expect_child_test_passes(child_env, "OrcaChild.*", 16 * kPatienceMs);
  // Orca's whole account of the run, kept beside the test for whoever reads a failure.
  std::filesystem::copy_file(orca.debugLog(), "orca-debug.log",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
