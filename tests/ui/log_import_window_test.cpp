// Importing a log of another program, reached by keyboard from the start window and from
// the log window, with the file dialogs answered through the windows' seams.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "ui/log_window.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// As another logger writes it: lower-case calls, an exchange of any width, a 40 m contact.
const char* const kOtherLog =
    "START-OF-LOG: 3.0\n"
    "CREATED-BY: OtherLogger 5.2\n"
    "CALLSIGN: F6XXX\n"
    "NAME: DUPONT\n"
    "QSO: 1832 CW 2026-12-05 2005 F6XXX 599 g3xyz 599 JOHN ALPHA-CW 12\n"
    "QSO: 7012 CW 2026-12-05 2006 F6XXX 599 G4AAA 599 ANN BETA 3\n"
    "QSO: 1832 CW 2026-12-05 2007 F6XXX 599 dl1abc 579 HANS BEACON 77\n"
    "QSO: 1832 CW 2026-12-06 0101 F6XXX 599 G3XYZ 599 JOHN ALPHA-CW 12\n"
    "END-OF-LOG:\n";

const char* const kSummary =
    "3 QSO import\xE9s, 1 laiss\xE9s de c\xF4t\xE9, 0 doublons\n\n"
    "Laiss\xE9s de c\xF4t\xE9 :\nligne 6 : autre bande ou autre mode";

class LogImportWindowTest : public ProgramFixture {
 protected:
  Session& s() { return program->session(); }
  // Writes the bytes into the work-files folder and returns the full path, for a seam to answer
  // with.
  std::string writeLog(const std::string& name, const std::string& bytes) {
    const std::string path = s().files.Dossier_files + "/" + name;
    text_file::write_or_throw(path, bytes);
    return path;
  }
  // Checks the session after importing kOtherLog: the work file named and present, the three kept
  // contacts in file order with their calls in capitals, the first contact's day as Date_jour1 and
  // the station call from the CALLSIGN header.
  void expectImported(const std::string& work_file) {
    EXPECT_EQ(s().files.Nom_fichier, work_file);
    EXPECT_TRUE(std::filesystem::exists(s().files.Dossier_files + "/" + work_file));
    const QsoTable& g = s().Grille;
    ASSERT_EQ(g.rowCount(), 5);  // header, three contacts, entry row
    const char* calls[] = {"G3XYZ", "DL1ABC", "G3XYZ"};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.cell(QsoTable::Call, r), calls[r - 1]) << r;
    // Row 3 is the G3XYZ contact made at 0101 on 2026-12-06, shown day first.
    EXPECT_EQ(g.cell(QsoTable::Day, 3), "06/12/2026");
    EXPECT_EQ(s().log.Date_jour1, "05/12/2026");
    EXPECT_EQ(s().station.indicatif, "F6XXX");
  }
};

TEST_F(LogImportWindowTest, StartWindowImportsFromTheButtonAfterLoad) {
  const std::string log = writeLog("other.log", kOtherLog);
  StartWindow& start = program->startWindow();
  QList<StartWindow::FileChoice> asked;
  start.choosePath = [&](StartWindow::FileChoice choice) {
    asked << choice;
    // Answers the log for the import choice and, for the new work file, a path without extension;
    // expectImported then wants imported.160, so the extension is added.
    return choice == StartWindow::FileChoice::LogToImport
               ? QString::fromStdString(log)
               : QString::fromStdString(s().files.Dossier_files + "/imported");
  };
  program->start();
  waitForUpdateReport(2);
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, kPatienceMs));
  // Tab from the load button reaches the import, and Space presses it.
  auto* charger = start.findChild<QAbstractButton*>("SpeedButton_fichier_charger");
  charger->setFocus();
  QTest::keyClick(charger, Qt::Key_Tab);
  auto* importer = start.findChild<QToolButton*>("SpeedButton_importer");
  ASSERT_EQ(QApplication::focusWidget(), importer);
  EXPECT_EQ(importer->text(), toQt("Importer un &journal ADIF ou Cabrillo..."));
  boxes.texts.clear();
  QTest::keyClick(importer, Qt::Key_Space);
  // The summary box is awaited, as it may come only after the key has been handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, kPatienceMs));
  EXPECT_EQ(boxes.texts[0], toQt(kSummary));
  // The log to import is asked for first, then the new work file.
  EXPECT_EQ(asked, (QList<StartWindow::FileChoice>{StartWindow::FileChoice::LogToImport,
                                                    StartWindow::FileChoice::NewFile}));
  expectImported("imported.160");
  // The window shows the station and the file it now holds.
  EXPECT_EQ(start.findChild<QLineEdit*>("call")->text(), "F6XXX");
  EXPECT_TRUE(start.findChild<QLabel*>("Label_nomfichier")->text().contains("imported.160"));
}

TEST_F(LogImportWindowTest, LogWindowImportsWithItsKeyAndRefusesWhatIsNoLog) {
  enterActiveLog("current");
  s().log.Modifie = false;
  LogWindow& w = program->logWindow();
  QAction* item = w.findChild<QAction*>("ImporterJournal1");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), toQt("Importer un &journal ADIF ou Cabrillo..."));
  std::string chosen_log = writeLog("letter.txt", "Dear committee,\nhere is my log.\n");
  // The seam captures chosen_log by reference, so each step's assignment to it changes the file
  // the seam returns.
  program->view().chooseLogToImport = [&](const QString&) { return QString::fromStdString(chosen_log); };
  QStringList titles;
  program->view().chooseSavePath = [&](const QString& title, const QString&) {
    titles << title;
    return QString::fromStdString(s().files.Dossier_files + "/imported2.160");
  };
  // The letter is tried first and must be refused with its box; the real log is then imported in
  // the same window.
  const struct Step {
    std::string log;
    const char* box;
  } steps[] = {
      {"letter.txt",
       "Ce fichier n'est ni un fichier ADIF ni un journal Cabrillo (ligne 1). Rien n'est "
       "import\xE9."},
      {"other.log", kSummary},
  };
  writeLog("other.log", kOtherLog);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.log);
    chosen_log = s().files.Dossier_files + "/" + step.log;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); },
                                kPatienceMs));
    boxes.texts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(boxes.texts[0], toQt(step.box));
  }
  // Both steps asked for the new work file, the refused letter too, so the path is asked before
  // the file's content is judged.
  EXPECT_EQ(titles, QStringList({"Nouveau fichier de travail", "Nouveau fichier de travail"}));
  expectImported("imported2.160");
  // The log window shows the imported log, counted.
  EXPECT_FALSE(s().display.StaticText2.empty());
  // The window title must name the imported file and the score text must be filled.
  EXPECT_TRUE(w.windowTitle().contains("imported2")) << w.windowTitle().toStdString();
}

}  // namespace
