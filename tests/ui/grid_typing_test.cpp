#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "model/session.h"
#include "model/text_file.h"
#include "support/temp_dir.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui_fixture.h"

namespace {

class GridTypingTest : public ProgramFixture {
 protected:
  // Types into whatever the grid gives the focus to, one key at a time, as an operator.
  void type(const QString& keys) {
    for (QChar c : keys) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      if (c == '\r')
        QTest::keyClick(target, Qt::Key_Return);
      else
        QTest::keyClick(target, c.toLatin1());
    }
  }
  void enterLog() {
    createLogAndEnter("contest");
    LogWindow& w = program->logWindow();
    w.activateWindow();
    QTest::qWaitFor([&] { return w.isActiveWindow(); }, 2000);
    program->session().start.Edit_email.clear();
  }
  const QsoTable& grid() { return program->session().Grille; }
};

TEST_F(GridTypingTest, RealTimeContactTypedAtTheKeyboardLandsOnDisk) {
  enterLog();
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  type("g3xyz john alpha-cw 12\r");
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), "G3XYZ");
  EXPECT_EQ(grid().cell(QsoTable::Name, 1), "JOHN");
  EXPECT_EQ(grid().cell(QsoTable::Club, 1), "ALPHA-CW");
  EXPECT_EQ(grid().cell(QsoTable::ClubNr, 1), "12");
  EXPECT_EQ(grid().cell(QsoTable::Time, 1), "21:34");
  EXPECT_EQ(grid().cell(QsoTable::Day, 1), "06/12/2026");
  EXPECT_EQ(grid().cell(QsoTable::Mul, 1), " ALPHA-CW");
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().cell(QsoTable::QsoNr, 2), "2");
  EXPECT_EQ(grid().row(), 2);
  EXPECT_EQ(grid().col(), QsoTable::Call);
  // The editor waits in the new row's call cell and the file holds the contact.
  EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  std::string file = text_file::read_all(program->session().files.Chemin_fichier);
  EXPECT_NE(file.find("G3XYZ\r\n599\r\nJOHN\r\nALPHA-CW\r\n12\r\n"), std::string::npos);

  // The same station again on the same day: completed at once as a duplicate.
  QTest::qWait(1100);  // the clock's tick dates the entry row
  type("g3xyz\r");
  EXPECT_EQ(grid().cell(QsoTable::Mul, 2), "*DUPE*");
  EXPECT_EQ(grid().cell(QsoTable::Pts, 2), "0");
  EXPECT_EQ(grid().rowCount(), 4);
}

TEST_F(GridTypingTest, DeferredContactTakesItsDayAndTimeFromTheKeyboard) {
  enterLog();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Mode_differe"), Qt::LeftButton);
  ASSERT_FALSE(program->session().log.Temps_reel);
  // The offscreen platform gives the focus back to no window after a message box.
  program->logWindow().activateWindow();
  QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000);
  type("dl1abc hans nm\r");  // club NM needs no number; the time is still missing
  EXPECT_EQ(grid().col(), QsoTable::Time);
  type("2115");
  EXPECT_EQ(grid().cell(QsoTable::Time, 1), "21:15");
  EXPECT_EQ(grid().col(), QsoTable::Call);
  type("\r");
  ASSERT_EQ(grid().rowCount(), 3);
  EXPECT_EQ(grid().cell(QsoTable::Day, 1), "06/12/2026");  // Space after the call dates it
  EXPECT_EQ(grid().row(), 2);
  std::string file = text_file::read_all(program->session().files.Chemin_fichier);
  EXPECT_NE(file.find("DL1ABC"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(GridTypingTest, ShiftTabLeavesAnEmptyTimeCell) {
  enterLog();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Mode_differe"), Qt::LeftButton);
  program->logWindow().activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000));
  type("dl1abc hans nm\r");
  ASSERT_EQ(grid().col(), QsoTable::Time);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid().col(), QsoTable::Day);
  EXPECT_EQ(grid().row(), 1);
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), "DL1ABC");
  EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
}

TEST_F(GridTypingTest, EscapeInACellKeepsTheRowAndTheGrid) {
  enterLog();
  type("g3xyz john");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTest::qWait(20);
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), "G3XYZ");
  EXPECT_EQ(grid().cell(QsoTable::Name, 1), "JOHN");
  EXPECT_EQ(grid().row(), 1);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus == program->logWindow().grid() ||
              program->logWindow().grid()->isAncestorOf(focus));
  // Typing goes on in the same row.
  type(" alpha-cw");
  EXPECT_EQ(grid().cell(QsoTable::Club, 1), "ALPHA-CW");
}

}  // namespace
