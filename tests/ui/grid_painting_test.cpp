#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "session/session.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui_fixture.h"

namespace {

// Adds up the area the grid's viewport is asked to paint.
class PaintedArea : public QObject {
 public:
  long long pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += static_cast<long long>(r.width()) * r.height();
    return false;
  }
};

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

class GridPaintingTest : public ProgramFixture {
 protected:
  QsoGrid* gridView() { return program->logWindow().findChild<QsoGrid*>(); }

  // What the window shows of a widget, against the widget drawn anew from its state.
  static void expectShownIsFresh(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QImage shown = window->windowHandle()
                       ->screen()
                       ->grabWindow(window->winId(), area.x(), area.y(), area.width(),
                                    area.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    EXPECT_TRUE(shown == fresh) << widget->metaObject()->className() << " shows stale pixels";
  }
  void expectShownGridIsFresh() {
    expectShownIsFresh(gridView()->viewport());
    expectShownIsFresh(gridView()->verticalScrollBar());
  }
};

// A contact completed on a log longer than the grid scrolls the grid by one row: the rows
// above are moved, not painted again, and what the window shows is what the grid holds.
TEST_F(GridPaintingTest, CompletingAContactPaintsOnlyTheRowsThatChanged) {
  enterActiveLog();
  program->logWindow().clock()->stop();
  for (int i = 0; i < 45; ++i) typeAsOperator(QString("k%1ab op nm\r").arg(i));
  settle();
  QsoGrid* grid = gridView();
  ASSERT_GT(grid->verticalScrollBar()->maximum(), 0) << "the log must outgrow the grid";
  expectShownGridIsFresh();

  PaintedArea painted;
  grid->viewport()->installEventFilter(&painted);
  const int rows = program->session().Grille.rowCount();
  typeAsOperator("w1xyz op nm");
  settle();
  painted.pixels = 0;
  typeAsOperator("\r");
  settle();
  ASSERT_EQ(program->session().Grille.rowCount(), rows + 1);
  const long long whole = static_cast<long long>(grid->viewport()->width()) *
                          grid->viewport()->height();
  EXPECT_LT(painted.pixels, whole / 4) << painted.pixels << " of " << whole;
  expectShownGridIsFresh();

  // A contact inserted above moves every row below it: those are painted anew.
  grid->viewport()->removeEventFilter(&painted);
  // Scrolled back to the top by the scroll bar, and down again by a contact.
  grid->verticalScrollBar()->setValue(0);
  settle();
  expectShownGridIsFresh();
  typeAsOperator("w2xyz op nm\r");
  settle();
  expectShownGridIsFresh();

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
  settle();
  ASSERT_EQ(program->session().Grille.rowCount(), rows + 3);
  expectShownGridIsFresh();
}

}  // namespace

namespace {

// A log window made for a log already loaded shows it from its first column and with the
// cursor's row in sight, whatever size the grid had before the window was laid out.
TEST_F(GridPaintingTest, ALogLoadedBeforeTheWindowIsMadeShowsFromItsFirstColumn) {
  Session& s = program->session();
  QsoTable& g = s.Grille;  // filled before the log window exists, as a loaded file is
  g.setRowCount(60);
  for (int r = 1; r < 59; ++r) g.setCell(QsoTable::Call, r, "K" + std::to_string(r) + "AB");
  g.setCurrent(QsoTable::Call, 59);
  program->start();
  program->logWindow().show();
  program->view().stateChanged();  // as after any action of the operator
  settle();
  QsoGrid* grid = gridView();
  EXPECT_EQ(grid->columnViewportPosition(0), 0);
  EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())))
      << grid->verticalScrollBar()->value() << " of " << grid->verticalScrollBar()->maximum()
      << ", cell at " << grid->visualRect(grid->currentIndex()).y();
  expectShownGridIsFresh();
}

}  // namespace
