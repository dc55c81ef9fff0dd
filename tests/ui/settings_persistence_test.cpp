#include <QHeaderView>
#include <QTest>
#include <QToolButton>

#include "session/session.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using SettingsPersistenceTest = ProgramFixture;

TEST_F(SettingsPersistenceTest, TheNextRunComesBackWithLanguagePlacesWidthsAndFont) {
  createLogAndEnter();
  LogWindow& log = program->logWindow();
  program->session().station.langue = 2;
  log.grid()->horizontalHeader()->resizeSection(3, 140);
  QTest::mouseClick(log.findChild<QToolButton*>("SpeedButton_fontup"), Qt::LeftButton);
  log.move(10, 20);  // inside the offscreen 800 x 600 screen
  log.resize(760, 520);
  int font = program->session().grid_layout.font_size;
  ASSERT_TRUE(log.close());  // writes the settings file
  program.reset();

  ProgramServices services;
  services.downloader = &downloader;
  Program next(dir.path(), clock, services);
  EXPECT_EQ(next.session().station.langue, 2);
  EXPECT_EQ(next.logWindow().grid()->columnWidth(3), 140);
  EXPECT_EQ(next.logWindow().grid()->font().pointSize(), font);
  // The settings file keeps the outer frame; the window, once framed, has its old size.
  next.logWindow().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.logWindow(), kPatienceMs));
  // The checks below tell what is wrong when this wait runs out.
  (void)QTest::qWaitFor(
      [&] {
        return next.logWindow().pos() == QPoint(10, 20) &&
               next.logWindow().size() == QSize(760, 520);
      },
      kPatienceMs);
  EXPECT_EQ(next.logWindow().pos(), QPoint(10, 20));
  EXPECT_EQ(next.logWindow().size(), QSize(760, 520));
}

}  // namespace
