// Every window, in every interface language, whole on a laptop's screen after a contest's
// first minutes: a long work-file name, a long club name, a contact logged and the rate line
// filled. Fails on a frame past the screen, a scroll bar in a window that has room for its
// content, or text cut in a label.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "session/session.h"
#include "ui/about_box.h"
#include "ui/clickable_label.h"
#include "ui/elided_label.h"
#include "ui/help_window.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/start_window.h"
#include "ui/stats_window.h"
#include "ui_fixture.h"

namespace {

const char* const kFlags[] = {"Image_F", "Image_G", "Image_DL", "Image_PA", "Image_HA"};
const char kLongName[] = "KOVA_160_championnat_d_hiver_station_F6ABC_portable_2026";
const char kLongClub[] = "RADIO-CLUB DES MONTAGNES DU HAUT-JURA";

// The widest line of a label's text as shown (mnemonics and markup left out).
int text_width(const QLabel& l) {
  QString plain = l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text())
                      ? QTextDocumentFragment::fromHtml(l.text()).toPlainText()
                      : l.text();
  if (l.buddy()) plain.remove('&');
  int widest = 0;
  for (const QString& line : plain.split('\n'))
    widest = std::max(widest, l.fontMetrics().horizontalAdvance(line));
  return widest;
}

bool label_cut(const QLabel& l) {
  if (l.text().isEmpty() || dynamic_cast<const ElidedLabel*>(&l)) return false;
  const int room = l.contentsRect().width() - 2 * l.margin();
  if (l.wordWrap()) return l.heightForWidth(l.width()) > l.height();
  return text_width(l) > room;
}

// The window checked as an operator sees it: the frame on the screen, no text cut, and a
// scroll bar only where the content is larger than the screen would hold.
void expect_fits(QWidget& w) {
  SCOPED_TRACE(w.objectName().toStdString() + " " + w.windowTitle().toStdString());
  ASSERT_TRUE(w.isVisible());
  QCoreApplication::processEvents();
  const QRect screen = w.screen()->availableGeometry();
  (void)QTest::qWaitFor([&] { return screen.contains(w.frameGeometry()); }, kPatienceMs);
  const QRect frame = w.frameGeometry();
  EXPECT_TRUE(screen.contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
      << frame.height() << " screen " << screen.width() << "x" << screen.height();
  const bool room_below = frame.height() < screen.height();
  for (QLabel* l : w.findChildren<QLabel*>()) {
    if (!l->isVisible() || l->window() != &w) continue;
    EXPECT_FALSE(label_cut(*l)) << "cut: " << l->objectName().toStdString() << " \""
                                << l->text().toStdString() << "\" in " << l->width() << "x"
                                << l->height();
  }
  for (QAbstractScrollArea* area : w.findChildren<QAbstractScrollArea*>()) {
    if (!area->isVisible() || area->window() != &w) continue;
    const std::string name = area->objectName().toStdString();
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) {
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "sideways scroll bar: " << name;
    }
    // A window's own scroll area (the start window's) shows its bar only on a screen
    // smaller than the content.
    if (qobject_cast<QScrollArea*>(area) && room_below) {
      EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "scroll bar with room: " << name;
    }
  }
}

struct AfterUseChild : ProgramFixture {
  // The program made again in the same folder, as the next run; `first_run` without the
  // settings file of the runs before.
  void makeAgain(bool first_run) {
    program.reset();
    if (first_run) std::filesystem::remove(dir.file("KOVA_160.ini"));
    ProgramServices services;
    services.downloader = &downloader;
    services.passwords = &passwords;
    program = std::make_unique<Program>(dir.path(), clock, services);
  }
};

// Run in a child process whose screen has the size to try (the tests below).
TEST_F(AfterUseChild, DISABLED_EveryWindowInEveryLanguageFitsAfterUse) {
  // One language a child, named by the test that runs it.
  const QByteArray language = qgetenv("KOVA_TEST_FLAG");
  bool first = true;
  for (const char* flag : kFlags) {
    if (!language.isEmpty() && language != flag) continue;
    SCOPED_TRACE(flag);
    if (!first) makeAgain(true);
    first = false;
    program->session().start.Club_text = kLongClub;
    enterActiveLog(std::string(kLongName) + flag, flag);
    LogWindow& log = program->logWindow();
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
    typeAsOperator("g3xyz john alpha-cw 12\r");
    typeAsOperator("dl1abc hans nm 0\r");
    ASSERT_TRUE(waitForClockTick());
    ASSERT_FALSE(log.findChild<QLabel*>("Label_rate")->text().isEmpty());
    expect_fits(log);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.statsWindow() && log.statsWindow()->isVisible(); },
                                kPatienceMs));
    expect_fits(*log.statsWindow());
    log.statsWindow()->close();

    log.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.isActiveWindow(); }, kPatienceMs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HelpWindow* help = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (help = log.findChild<HelpWindow*>()) && help->isVisible(); }, kPatienceMs));
    // The pictures are fitted once the page has its width and is laid out again.
    (void)QTest::qWaitFor([&] { return !help->browser()->horizontalScrollBar()->isVisible(); },
                          kPatienceMs);
    expect_fits(*help);
    help->close();

    MailWindow& mail = program->mailWindow();
    mail.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mail, kPatienceMs));
    expect_fits(mail);
    mail.hide();
    AboutBox& about = program->aboutBox();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, kPatienceMs));
    expect_fits(about);
    about.hide();

    // Back to the start window, then the next run's welcome back.
    QTest::mouseClick(log.findChild<QWidget*>("Retour"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->startWindow().isVisible(); }, kPatienceMs));
    expect_fits(program->startWindow());
    makeAgain(false);
    program->start();
    waitForUpdateReport(2);
    ASSERT_TRUE(program->startWindow().findChild<QLabel*>("Label_bienvenue")->isVisible());
    expect_fits(program->startWindow());
    boxes.texts.clear();
  }
}

class ScreenAfterUseTest
    : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(ScreenAfterUseTest, EveryWindowFitsAfterUse) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVA_TEST_SCREEN", std::get<0>(GetParam()));
  env.insert("KOVA_TEST_FLAG", std::get<1>(GetParam()));
  env.remove("QT_SCALE_FACTOR");
  expect_child_test_passes(env, "AfterUseChild.*");
}

INSTANTIATE_TEST_SUITE_P(Laptops, ScreenAfterUseTest,
                         ::testing::Combine(::testing::Values("1366x768", "1024x768"),
                                            ::testing::ValuesIn(kFlags)));

}  // namespace
