#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "session/session.h"
#include "model/text_file.h"
#include "support/temp_dir.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui_fixture.h"

namespace {

class GridTypingTest : public ProgramFixture {
 protected:
  void type(const QString& keys) { typeAsOperator(keys); }
  void enterLog() {
    enterActiveLog();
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

  // The same station again on the same day, before any clock tick: completed at once as
  // a duplicate, the entry row having been dated when the contact above was completed.
  type("g3xyz\r");
  EXPECT_EQ(grid().cell(QsoTable::Mul, 2), "*DUPE*");
  EXPECT_EQ(grid().cell(QsoTable::Pts, 2), "0");
  EXPECT_EQ(grid().rowCount(), 4);
}

// A fast typist: contacts completed with Enter one after the other, with no clock tick
// between them, are each dated with the day and time of their Enter.
TEST_F(GridTypingTest, BackToBackContactsAreDatedWithoutAClockTick) {
  clock.time = LocalTime{Date{2026, 12, 7}, 0, 2, 30};
  enterLog();
  program->logWindow().clock()->stop();
  type("g3xyz\rjohn\ralpha-cw\r12\r");
  type("dl1abc\rhans\rnm\r");
  type("g3xyz\r");
  ASSERT_EQ(grid().rowCount(), 5);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(grid().cell(QsoTable::Day, r), "07/12/2026") << r;
    EXPECT_EQ(grid().cell(QsoTable::Time, r), "00:02") << r;
  }
  EXPECT_EQ(grid().cell(QsoTable::Mul, 1), " ALPHA-CW");
  EXPECT_EQ(grid().cell(QsoTable::Mul, 3), "*DUPE*");
  EXPECT_EQ(grid().cell(QsoTable::Pts, 3), "0");
}

// A click elsewhere closes the open editor without a keystroke: the log is changed only
// when the operator changed a cell's text, not by the editor closing.
TEST_F(GridTypingTest, ClosingACellEditorMarksTheLogChangedOnlyAfterAnEdit) {
  enterLog();
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  type("g3xyz john alpha-cw 12\r");
  ASSERT_EQ(grid().rowCount(), 3);
  QsoGrid* view = program->logWindow().findChild<QsoGrid*>();
  ASSERT_NE(view, nullptr);
  const struct Case {
    const char* how;
    const char* typed;  // into the entry row before the click
    int column;         // the cell clicked to move on
    bool modified;
  } cases[] = {{"click on the name above", "", QsoTable::Name, false},
               {"click on the call above", "", QsoTable::Call, false},
               {"a call begun, then a click above", "dl", QsoTable::Name, true}};
  for (const Case& c : cases) {
    Session& s = program->session();
    // Back on the entry row's call, the log saved.
    s.Grille.setCurrent(QsoTable::Call, 2);
    program->view().stateChanged();
    s.log.Modifie = false;
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << c.how;
    type(c.typed);
    int contact = -1;  // the view's row of the contact
    for (int r = 0; r < view->model()->rowCount(); ++r)
      if (view->model()->index(r, QsoTable::Call).data().toString() == "G3XYZ") contact = r;
    ASSERT_GE(contact, 0);
    const QModelIndex target = view->model()->index(contact, c.column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(target).center());
    ASSERT_EQ(grid().row(), 1) << c.how;  // the editor left the entry row
    EXPECT_EQ(s.log.Modifie, c.modified) << c.how;
    EXPECT_EQ(grid().cell(QsoTable::Call, 1), "G3XYZ") << c.how;
  }
}

TEST_F(GridTypingTest, DeferredContactTakesItsDayAndTimeFromTheKeyboard) {
  enterLog();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Mode_differe"), Qt::LeftButton);
  ASSERT_FALSE(program->session().log.Temps_reel);
  // The offscreen platform gives the focus back to no window after a message box.
  program->logWindow().activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, kPatienceMs));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, kPatienceMs));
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
  QWidget* grid_widget = program->logWindow().grid();
  auto focus_in_grid = [&] {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == grid_widget || grid_widget->isAncestorOf(focus));
  };
  EXPECT_TRUE(QTest::qWaitFor(focus_in_grid, kPatienceMs));
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), "G3XYZ");
  EXPECT_EQ(grid().cell(QsoTable::Name, 1), "JOHN");
  EXPECT_EQ(grid().row(), 1);
  // Typing goes on in the same row.
  type(" alpha-cw");
  EXPECT_EQ(grid().cell(QsoTable::Club, 1), "ALPHA-CW");
}

}  // namespace
