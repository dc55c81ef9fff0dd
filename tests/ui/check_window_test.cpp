// The committee's window, opened from the log window's Fichier menu: a folder typed, the
// check run by its button, the ranking shown, and the results folder opened.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "checking/cabrillo_text.h"
#include "ports/file_opener.h"
#include "ui/check_window.h"
#include "ui/log_window.h"
#include "ui_fixture.h"

namespace {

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
  ASSERT_TRUE(wait_until([&] { return log.checkWindow() && log.checkWindow()->isVisible(); }));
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
  ASSERT_TRUE(wait_until([&] { return table->rowCount() == 2 && open->isEnabled(); }));
  // F5AAA's contact with DL1CCC cannot be checked (no log) and is kept: both logs stand whole.
  EXPECT_EQ(table->item(0, 0)->text(), "B");
  EXPECT_EQ(table->item(0, 2)->text(), "F5AAA");
  EXPECT_EQ(table->item(0, 4)->text(), "2");
  EXPECT_EQ(table->item(1, 2)->text(), "G3BBB");
  EXPECT_EQ(table->item(1, 10)->text(), "0.0 %");
  QTest::mouseClick(open, Qt::LeftButton);
  EXPECT_EQ(opener.opened, std::vector<std::string>{received + "/results"});
  EXPECT_TRUE(std::filesystem::exists(received + "/results/ubn/F5AAA.txt"));
  // The operator's log is not the committee's: it is as it was.
  EXPECT_EQ(program->session().Grille.rowCount(), rows);
}

}  // namespace
