#include <QApplication>
#include <QTest>
#include <QTimer>

#include "session/session.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// What the program had done when the start window was first painted.
class FirstPaintSnapshot : public QObject {
 public:
  FirstPaintSnapshot(QWidget* window, const Session& s, const FailingDownloader& d)
      : window_(window), s_(s), downloads_(d) {}
  bool painted = false;
  std::size_t master_calls = 0, countries = 0;
  int downloads = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!painted && event->type() == QEvent::Paint && widget && widget->window() == window_) {
      painted = true;
      master_calls = s_.refs.aides.master.size();
      countries = s_.start.ComboBox_DXCC_items.size();
      downloads = downloads_.tries;
    }
    return false;
  }

 private:
  QWidget* window_;
  const Session& s_;
  const FailingDownloader& downloads_;
};

// The start window is painted first; the master list, the country file and the reference
// update (the network) come after, and before the operator can use them.
TEST_F(ProgramFixture, StartWindowIsPaintedBeforeTheListsAndTheNetwork) {
  FirstPaintSnapshot snapshot(&program->startWindow(), program->session(), downloader);
  qApp->installEventFilter(&snapshot);
  program->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return snapshot.painted; }, kPatienceMs));
  qApp->removeEventFilter(&snapshot);
  EXPECT_EQ(snapshot.master_calls, 0u);
  EXPECT_EQ(snapshot.countries, 0u);
  EXPECT_EQ(snapshot.downloads, 0);
  waitForUpdateReport(2);
  // The master list's index is built on a worker: it lands on its own.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return program->session().refs.aides.master.size() > 1000u; }, kPatienceMs));
  EXPECT_GT(program->session().start.ComboBox_DXCC_items.size(), 100u);
}

// A key typed into the start window before the country file was read (no event handled
// yet) finds the countries there: the window's actions read the file first.
TEST_F(ProgramFixture, FirstActionReadsTheCountryFileItNeeds) {
  Session& s = program->session();
  ASSERT_TRUE(s.start.ComboBox_DXCC_items.empty());
  program->startWindow().show();  // shown, not yet painted
  auto* call = program->startWindow().findChild<QWidget*>("call");
  ASSERT_NE(call, nullptr);
  QTest::keyClick(call, Qt::Key_F);
  EXPECT_GT(s.start.ComboBox_DXCC_items.size(), 100u);
  EXPECT_EQ(s.start.call, "F");
}

}  // namespace
