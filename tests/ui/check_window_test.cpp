// The committee's window, opened from the log window's Fichier menu: a folder typed, the
// check run by its button, the ranking shown, and the results folder opened.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "checking/cabrillo_text.h"
#include "ports/file_opener.h"
#include "ui/check_runner.h"
#include "ui/check_step_delegate.h"
#include "ui/check_window.h"
#include "ui/log_window.h"
#include "ui_fixture.h"

namespace {

// The share of the pixels of area that are near colour (a bar's chunk, shaded by the style).
double highlighted_share(const QImage& image, const QRect& area, const QColor& colour) {
  int near = 0, all = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x, ++all) {
      const QColor c = image.pixelColor(x, y);
      near += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                      std::abs(c.blue() - colour.blue()) < 90;
    }
  return all == 0 ? 0 : static_cast<double>(near) / all;
}

// Waits, with the window's events running, until done() holds; within the tests' patience.
template <typename Done>
bool settles(Done done) {
  return QTest::qWaitFor(done, kPatienceMs);
}

// The worker held at its first count until the test lets it go. A Hold outlives the window
// (whose end waits for the worker); a LetGo, made after the window, lets the worker go
// before that wait whatever way the test ends.
struct Hold {
  std::mutex m;
  std::condition_variable cv;
  bool held = false, go = false;
  // Put on the runner: the worker waits at the first count.
  void atFirstCount(CheckRunner& runner) {
    runner.beforeStep = [this](RunStep step, int done, int, const std::string&) {
      if (step != RunStep::Counting || done != 1) return;
      std::unique_lock lock(m);
      held = true;
      cv.notify_all();
      cv.wait(lock, [this] { return go; });
    };
  }
  bool isHeld() {
    std::lock_guard lock(m);
    return held;
  }
  void release() {
    {
      std::lock_guard lock(m);
      go = true;
    }
    cv.notify_all();
  }
};

struct LetGo {
  Hold& hold;
  ~LetGo() { hold.release(); }
};

class RecordingOpener : public FileOpener {
 public:
  std::vector<std::string> opened;
  void openFile(const std::string& path) override { opened.push_back(path); }
};

class CheckWindowTest : public ProgramFixture {
 protected:
  // Each key to the open menu, else to the focused widget.
  void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
  }

  // A folder of received logs: F5AAA's, and G3BBB's when both sent theirs.
  std::string receivedLogs(bool both) {
    const std::string received = dir.file("logs");
    std::filesystem::create_directory(received);
    write_file(received + "/f5aaa.log",
               cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7"}));
    if (both)
      write_file(received + "/g3bbb.log",
                 cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"}));
    return received;
  }
};

TEST_F(CheckWindowTest, FichierMenuOpensItAndTheCheckShowsTheRanking) {
  ASSERT_NO_FATAL_FAILURE(enterActiveLog());
  LogWindow& log = program->logWindow();
  RecordingOpener opener;
  log.setFileOpener(opener);
  const int rows = program->session().Grille.rowCount();
  const std::string received = dir.file("received");
  std::filesystem::create_directory(received);
  write_file(received + "/f5aaa.log",
             cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7",
                                     "2026-12-05 2010 F5AAA 599 JEAN ABC 12 DL1CCC 599 HANS DUPEX 3"}));
  write_file(received + "/g3bbb.log",
             cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"}));

  press(Qt::Key_F, Qt::AltModifier);
  press(Qt::Key_D);
  ASSERT_TRUE(settles([&] { return log.checkWindow() && log.checkWindow()->isVisible(); }));
  CheckWindow* w = log.checkWindow();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Dépouillement des journaux"));
  auto* folder = w->findChild<QLineEdit*>("Edit_dossier");
  ASSERT_NE(folder, nullptr);
  QTest::mouseClick(folder, Qt::LeftButton);
  QTest::keyClicks(folder, QString::fromStdString(received));
  auto* table = w->findChild<QTableWidget*>();
  auto* open = w->findChild<QPushButton*>("Button_resultats");
  EXPECT_FALSE(open->isEnabled());
  QTest::mouseClick(w->findChild<QPushButton*>("Button_controle"), Qt::LeftButton);
  ASSERT_TRUE(settles([&] { return table->rowCount() == 2 && open->isEnabled(); }));
  // F5AAA's contact with DL1CCC cannot be checked (no log) and is kept: both logs stand whole.
  EXPECT_EQ(table->item(0, 0)->text(), "B");
  EXPECT_EQ(table->item(0, 2)->text(), "F5AAA");
  EXPECT_EQ(table->item(0, 4)->text(), "2");
  EXPECT_EQ(table->item(1, 2)->text(), "G3BBB");
  EXPECT_EQ(table->item(1, 11)->text(), "0.0 %");
  QTest::mouseClick(open, Qt::LeftButton);
  // The results go beside the logs, not among them.
  EXPECT_EQ(opener.opened, std::vector<std::string>{received + "-resultats"});
  EXPECT_TRUE(std::filesystem::exists(received + "-resultats/ubn/F5AAA.txt"));
  // The operator's log is not the committee's: it is as it was.
  EXPECT_EQ(program->session().Grille.rowCount(), rows);
}

// The check runs on a worker: held at its first count, the window still answers, shows
// the progress and takes Cancel, after which nothing is written; a check run through shows
// the ranking, and Enter or a double click on a station opens its report.
TEST_F(CheckWindowTest, ChecksOnAWorkerThatCancelStopsAndOpensAStationsReport) {
  ASSERT_NO_FATAL_FAILURE(enterActiveLog());
  RecordingOpener opener;
  const std::string received = receivedLogs(true);
  Hold hold;
  CheckWindow w(program->session(), opener);
  LetGo let_go{hold};
  w.show();
  auto* folder = w.findChild<QLineEdit*>("Edit_dossier");
  auto* out = w.findChild<QLineEdit*>("Edit_resultats");
  auto* run = w.findChild<QPushButton*>("Button_controle");
  auto* cancel = w.findChild<QPushButton*>("Button_annuler");
  auto* table = w.findChild<QTableWidget*>();
  auto* status = w.findChild<QLabel*>("Label_etat");
  auto* bar = w.findChild<QProgressBar*>();
  auto* steps = w.findChild<QListWidget*>("Liste_progression");
  ASSERT_TRUE(folder && out && run && cancel && table && status && bar && steps);
  QTest::mouseClick(folder, Qt::LeftButton);
  QTest::keyClicks(folder, QString::fromStdString(received));
  // The results go beside the logs folder, never into it.
  EXPECT_EQ(out->text().toStdString(), received + "-resultats");

  hold.atFirstCount(w.runner());
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_TRUE(settles([&] { return hold.isHeld(); }));
  // The window answers while the worker is held: the reading's progress shows (two files
  // read of three passes over two logs), Cancel is there.
  ASSERT_TRUE(settles([&] { return status->text().contains("Lecture des journaux : 2 / 2 (g3bbb.log)"); }))
      << status->text().toStdString();
  EXPECT_EQ(bar->value(), 2);
  EXPECT_EQ(bar->maximum(), 6);
  EXPECT_FALSE(run->isEnabled());
  EXPECT_TRUE(cancel->isEnabled());
  QTest::mouseClick(cancel, Qt::LeftButton);
  hold.release();
  ASSERT_TRUE(settles([&] { return run->isEnabled(); }));
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_EQ(status->text(), QString::fromUtf8("Contr\u00f4le annul\u00e9 : rien n'est \u00e9crit."));
  EXPECT_FALSE(std::filesystem::exists(received + "-resultats"));
  EXPECT_EQ(table->rowCount(), 0);

  w.runner().beforeStep = {};
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_TRUE(settles([&] { return table->rowCount() == 2 && run->isEnabled(); }));
  // Each log has its line in the progress list, cross-checked.
  ASSERT_EQ(steps->count(), 2);
  EXPECT_EQ(steps->item(0)->text(), QString::fromUtf8("F5AAA : contr\u00f4l\u00e9"));
  EXPECT_EQ(steps->item(1)->text(), QString::fromUtf8("G3BBB : contr\u00f4l\u00e9"));
  EXPECT_EQ(bar->value(), bar->maximum());
  // Each line draws its own bar, full: the bar's part of the line is mostly the highlight.
  const QImage seen = steps->viewport()->grab().toImage();
  for (int row = 0; row < steps->count(); ++row) {
    EXPECT_EQ(steps->item(row)->data(CheckStepDelegate::kStepsDoneRole).toInt(), CheckStepDelegate::kSteps);
    EXPECT_GT(highlighted_share(seen, CheckStepDelegate::barRect(steps->visualItemRect(steps->item(row))),
                                steps->palette().color(QPalette::Highlight)),
              0.5)
        << row;
  }
  // The first station is the current row: Down, then Enter, opens the second's report.
  table->setFocus();
  EXPECT_EQ(table->currentRow(), 0);
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Return);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], received + "-resultats/ubn/" + table->item(1, 2)->text().toStdString() + ".txt");
  const QRect first = table->visualItemRect(table->item(0, 2));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first.center());
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.opened[1], received + "-resultats/ubn/" + table->item(0, 2)->text().toStdString() + ".txt");
  EXPECT_TRUE(std::filesystem::exists(opener.opened[1]));
  // Enter opened a report and started no check.
  EXPECT_TRUE(run->isEnabled());
}

// Escape while a check runs stops it as Cancel does: the window is closed, nothing is
// written and no worker is left running.
TEST_F(CheckWindowTest, EscapeDuringACheckStopsItAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(enterActiveLog());
  RecordingOpener opener;
  const std::string received = receivedLogs(false);
  Hold hold;
  CheckWindow w(program->session(), opener);
  LetGo let_go{hold};
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  auto* folder = w.findChild<QLineEdit*>("Edit_dossier");
  ASSERT_NE(folder, nullptr);
  QTest::mouseClick(folder, Qt::LeftButton);
  QTest::keyClicks(folder, QString::fromStdString(received));
  hold.atFirstCount(w.runner());
  QTest::keyClick(folder, Qt::Key_Return);  // the window's default button: the check
  ASSERT_TRUE(settles([&] { return hold.isHeld(); }));
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  hold.release();
  ASSERT_TRUE(settles([&] { return !w.runner().running(); }));
  EXPECT_FALSE(std::filesystem::exists(received + "-resultats"));
}

}  // namespace
