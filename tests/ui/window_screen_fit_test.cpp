#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <memory>

#include "own_display.h"
#include "session/session.h"
#include "support/patience.h"
#include "ui/about_box.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qso_grid.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

bool is_control(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

bool framed(const QWidget& w) { return w.frameGeometry() != w.geometry(); }

// Every window shown, wholly inside the screen, and every control inside its window. Under
// a window manager the frame comes a moment after the window is mapped, and the window is
// fitted again then.
void expect_whole_on_screen(QWidget& w) {
  SCOPED_TRACE(w.objectName().toStdString());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs)) << "never mapped";
  // Asked for, the window manager comes only once the first window is on the screen.
  static std::unique_ptr<WindowManager> late;
  if (qEnvironmentVariableIsSet("KOVA_TEST_LATE_WINDOW_MANAGER") && !late) {
    late = std::make_unique<WindowManager>(qEnvironmentVariable("DISPLAY").toStdString());
    ASSERT_EQ(late->error(), "");
  }
  QCoreApplication::processEvents();
  const QRect screen = w.screen()->availableGeometry();
  if (qEnvironmentVariableIsSet("KOVA_TEST_PLATFORM")) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed(w); }, kPatienceMs)) << "never framed";
  }
  // The check below tells what is wrong when this wait runs out.
  (void)QTest::qWaitFor([&] { return screen.contains(w.frameGeometry()); }, kPatienceMs);
  const QRect frame = w.frameGeometry();
  EXPECT_TRUE(screen.contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " screen " << screen.width() << "x" << screen.height();
  const QRect inside(w.mapToGlobal(QPoint(0, 0)), w.size());
  for (QWidget* child : w.findChildren<QWidget*>()) {
    if (!child->isVisible() || child->isWindow() || child->size().isEmpty()) continue;
    if (!is_control(child)) continue;
    // A control in a scroll area is seen once scrolled to, as Tab does.
    for (QWidget* up = child->parentWidget(); up && up != &w; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(child, 0, 0);
    QRect r(child->mapToGlobal(QPoint(0, 0)), child->size());
    EXPECT_TRUE(inside.contains(r)) << child->objectName().toStdString() << " "
                                    << child->metaObject()->className();
  }
  w.hide();
}

using WindowsOnScreenChild = ProgramFixture;

// Run by the test below in a child process whose screen has the size to try.
TEST_F(WindowsOnScreenChild, DISABLED_EveryWindowIsWholeOnThisScreen) {
  const struct Case {
    const char* name;
    const char* settings;
  } cases[] = {
      {"no settings file", nullptr},
      {"places off the screen and too large",
       "[Window]\r\nW1L=3000\r\nW1T=-400\r\nW1W=2500\r\nW1H=1900\r\nW2L=-900\r\nW2T=2000\r\n"
       "W3W=20\r\nW3H=20\r\nWmailL=5000\r\nWmailT=5000\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program.reset();
    if (c.settings) std::ofstream(dir.file("KOVA_160.ini"), std::ios::binary) << c.settings;
    ProgramServices services;
    services.downloader = &downloader;
    program = std::make_unique<Program>(dir.path(), clock, services);
    expect_whole_on_screen(program->startWindow());
    expect_whole_on_screen(program->logWindow());
    expect_whole_on_screen(program->mailWindow());
    expect_whole_on_screen(program->aboutBox());

    // The bottom strip of the log window (checks, mode banner, score) at its full height.
    LogWindow& log = program->logWindow();
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log, kPatienceMs));
    auto* strip = log.findChild<QWidget*>("Panel_info");
    QRect in_window(strip->mapTo(&log, QPoint(0, 0)), strip->size());
    EXPECT_TRUE(log.rect().contains(in_window));
    EXPECT_EQ(strip->height(), strip->minimumHeight());
    log.hide();
  }
}

// Runs the windows' check in a child process with that environment; its output when it fails.
void expect_child_passes(const QProcessEnvironment& env) {
  expect_child_test_passes(env, "WindowsOnScreenChild.*");
}

struct ScreenCase {
  const char* screen;
  const char* scale;
};

// Names each case in the test's name ("1366x768 at 1.25").
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.screen << " at " << c.scale; }

class ScaledScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScaledScreensTest, EveryWindowIsWholeOnSmallAndScaledScreens) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVA_TEST_SCREEN", GetParam().screen);
  env.insert("QT_SCALE_FACTOR", GetParam().scale);
  expect_child_passes(env);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaledScreensTest,
    ::testing::Values(ScreenCase{"1366x768", "1"}, ScreenCase{"1280x720", "1"},
                      ScreenCase{"1366x768", "1.25"}, ScreenCase{"1280x720", "1.25"},
                      ScreenCase{"1920x1080", "1.25"}, ScreenCase{"1920x1080", "2"},
                      ScreenCase{"2560x1440", "2"}, ScreenCase{"1366x768", "2"},
                      ScreenCase{"1280x720", "2"}));

// The windows on a real X server of a laptop's size, under a window manager that frames each
// window once it is shown.
void expect_child_passes_on_x(bool late_window_manager) {
  OwnDisplay display("1366x768x24");
  ASSERT_EQ(display.error(), "");
  std::unique_ptr<WindowManager> manager;
  if (!late_window_manager) {
    manager = std::make_unique<WindowManager>(display.name());
    ASSERT_EQ(manager->error(), "");
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(display.name()));
  env.remove("WAYLAND_DISPLAY");
  env.insert("KOVA_TEST_PLATFORM", "xcb");
  if (late_window_manager) env.insert("KOVA_TEST_LATE_WINDOW_MANAGER", "1");
  expect_child_passes(env);
}

// The title bar must not push a window's bottom (the log window's score and messages) off
// the screen. The windows open once the window manager manages the screen.
TEST(WindowsOnScreenTest, EveryWindowIsWholeUnderAWindowManager) {
  expect_child_passes_on_x(false);
}

// A window shown before the window manager runs (a session still starting, a busy machine)
// is fitted once the window manager frames it, however late that comes.
TEST(WindowsOnScreenTest, AWindowShownBeforeTheWindowManagerIsFittedOnceFramed) {
  expect_child_passes_on_x(true);
}

// With no settings file each column of the grid holds its header and its longest value.
TEST_F(ProgramFixture, FirstRunColumnsHoldTheirHeadersAndValues) {
  QsoGrid* grid = program->logWindow().grid();
  QFontMetrics header(grid->horizontalHeader()->font());
  QFontMetrics cells(grid->font());
  const char* longest[] = {"06/12/2026", "21:34", "9999", "HA5ABC/P", "599",
                           "FRANCOIS",   "ALPHA-CW", "9999", "99", "*DUPE*"};
  for (int c = 0; c < 10; ++c) {
    SCOPED_TRACE(c);
    QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
    int needed = std::max(header.horizontalAdvance(title), cells.horizontalAdvance(longest[c]));
    EXPECT_GE(grid->columnWidth(c), needed + 8);
  }
}

}  // namespace
