// The live rate in the log window's status strip and the statistics window, reached and
// left by keyboard in the real windows.
#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "session/session.h"
#include "stats/picture_path.h"
#include "ui/log_window.h"
#include "ui/qt_text.h"
#include "ui/stats_chart.h"
#include "ui/stats_window.h"
#include "ui_fixture.h"

namespace {

// Helpers over the program fixture: a fixed evening to log in, the rate label as shown, and keys
// sent to whatever holds the focus.
class StatisticsWindowTest : public ProgramFixture {
 protected:
  Session& s() { return program->session(); }
  void enterLog() {
    // The clock is set before the log is entered, so every contact typed afterwards takes
    // 06/12/2026 at this hour unless a test moves the clock.
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
    s().station.decalage_utc_minutes = 0;
    enterActiveLog("night");
  }
  QString rateShown() {
    return program->logWindow().findChild<QLabel*>("Label_rate")->text();
  }
  // A failed ASSERT here ends only this helper, not the calling test.
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
  }
};

TEST_F(StatisticsWindowTest, TheStatusStripShowsTheRateAfterEachContactAndEachMinute) {
  enterLog();
  // With no contact yet the label stays empty.
  EXPECT_EQ(rateShown(), "");
  typeAsOperator("g3xyz john alpha-cw 12\r");
  // One contact in the last 10 minutes gives 1 × 60 / 10 = 6/h; one in the last 60 minutes gives
  // 1/h.
  EXPECT_EQ(rateShown(), "Cadence : 10 min 6/h, 60 min 1/h, dernier QSO il y a 0:00");
  clock.time.minute = 38;
  typeAsOperator("dl1abc hans beacon 77\r");
  // Contacts at 21:34 and 21:38: 2 × 6 = 12/h over 10 minutes and 2/h over 60.
  EXPECT_EQ(rateShown(), "Cadence : 10 min 12/h, 60 min 2/h, dernier QSO il y a 0:00");
  // The clock goes on: the first contact leaves the last 10 minutes at 21:44.
  clock.time.minute = 44;
  // Only the 21:38 contact is still counted over 10 minutes, giving 6/h, and 21:44 − 21:38 gives
  // 0:06 since the last one.
  ASSERT_TRUE(waitForClockTick());
  EXPECT_EQ(rateShown(), "Cadence : 10 min 6/h, 60 min 2/h, dernier QSO il y a 0:06");
  // Deferred entry: the rate at the last contact's time, in the interface language.
  press(Qt::Key_D, Qt::ControlModifier);
  // Ctrl+D leaves real-time entry; the label is read only once the session has switched.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !s().log.Temps_reel; }, kPatienceMs));
  // Out of real time the rate is taken at 21:38, the last contact, so it is 12/h again, with no
  // time since the last contact.
  EXPECT_EQ(rateShown(), toQt("Cadence \xE0 21:38 : 10 min 12/h, 60 min 2/h"));
}

TEST_F(StatisticsWindowTest, OpensWithItsKeyShowsTheLogSavesThePictureAndClosesWithEscape) {
  enterLog();
  typeAsOperator("g3xyz john alpha-cw 12\r");
  // Only the hour moves, so these two contacts fall at 22:34.
  clock.time.hour = 22;  // 22:34
  typeAsOperator("dl1abc hans beacon 77\r");
  typeAsOperator("g3xyz john alpha-cw 12\r");  // the same day: a duplicate
  press(Qt::Key_G, Qt::ControlModifier);
  // qobject_cast gives null if the window is not a StatsWindow, which the next line catches.
  auto* w = qobject_cast<StatsWindow*>(program->logWindow().statsWindow());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }, kPatienceMs));
  auto* table = w->findChild<QTableWidget*>("Stats_hours");
  // 21:00, 22:00 and the day's total.
  ASSERT_EQ(table->rowCount(), 3);
  const struct {
    int row, column;
    QString text;
  } cells[] = {{0, 0, "06/12/2026"}, {0, 1, "21:00"}, {0, 2, "1"}, {1, 1, "22:00"},
               {1, 2, "2"},          {1, 3, "1"},     {2, 2, "3"}, {2, 3, "1"}};
  for (const auto& c : cells)
    EXPECT_EQ(table->item(c.row, c.column)->text(), c.text) << c.row << "," << c.column;
  EXPECT_TRUE(w->findChild<QLabel*>("Stats_totals")->text().contains("Doublons 1"));
  // Both 22:34 contacts fall in one 10-minute span: 2 × 6 = 12/h, ending at 06/12/2026 22:34.
  EXPECT_TRUE(w->findChild<QLabel*>("Stats_best10")->text().contains("12/h") && w->findChild<QLabel*>("Stats_best10")->text().contains("06/12/2026 22:34"));
  EXPECT_FALSE(w->findChild<QChartView*>("Stats_chart")->chart()->title().isEmpty());

  // Tab to "save the picture", Space presses it: NAME_stats.png beside the work file.
  auto* save = w->findChild<QPushButton*>("Stats_save");
  // At most five Tabs are pressed; the loop stops as soon as the save button holds the focus.
  for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != save; ++tabs) press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), save);
  press(Qt::Key_Space);
  const QString picture = pathToQt(stats_picture_path(s().files));
  EXPECT_TRUE(picture.endsWith("/night_stats.png")) << picture.toStdString();
  EXPECT_EQ(QImage(picture).size(), kStatsPictureSize);
  EXPECT_TRUE(w->findChild<QLabel*>("Stats_saved")->text().contains("night_stats.png"));

  press(Qt::Key_Escape);
  // Escape must hide the statistics window and give the keyboard back to the log window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->logWindow().isActiveWindow(); }, kPatienceMs));
}

}  // namespace
