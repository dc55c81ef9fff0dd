// Tab follows the eye: in every window Tab visits the controls in the reading order of the
// window as it is laid out on the screen, and Enter moves on in the same order.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "session/session.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/radio_dialog.h"
#include "ui/start_window.h"
#include "reading_order.h"
#include "ui_fixture.h"

namespace {

using TabOrderTest = ProgramFixture;

void activate(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
}

// Tab, and Shift+Tab backwards, visit the window's controls in its reading order.
void expect_tab_follows_reading_order(QWidget& window, int at_least,
                                      QWidget* keeps_tab = nullptr) {
  const QList<QWidget*> order = reading::reading_order(&window);
  ASSERT_GE(order.size(), at_least) << reading::names(order).toStdString();
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    const QList<QWidget*> expected = reading::expected_round(order, backwards, keeps_tab);
    EXPECT_EQ(reading::names(reading::tab_visits(expected, backwards ? Qt::Key_Backtab
                                                                     : Qt::Key_Tab))
                  .toStdString(),
              reading::names(expected).toStdString());
  }
}

TEST_F(TabOrderTest, StartWindowReadsLineByLineAndEnterMovesOnTheSameWay) {
  // OK is a stop once it may be pressed: the window as it comes back from the log.
  createLogAndEnter("f6abc");
  StartWindow& w = program->startWindow();
  program->logWindow().findChild<QToolButton*>("Retour")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, kPatienceMs));
  waitForUpdateReport(2);
  activate(w);
  expect_tab_follows_reading_order(w, 20);

  // Enter in a station field moves on to the next control of the reading order.
  const QList<QWidget*> order = reading::reading_order(&w);
  for (const char* name : {"call", "Prenom", "nom", "nr_club", "rue", "Ville", "Zip", "pays"}) {
    SCOPED_TRACE(name);
    auto* field = w.findChild<QLineEdit*>(name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    const qsizetype at = order.indexOf(field);
    ASSERT_GE(at, 0);
    EXPECT_EQ(reading::names({reading::focused_stop(order)}),
              reading::names({order[(at + 1) % order.size()]}));
  }
}

TEST_F(TabOrderTest, LogWindowReadsLineByLine) {
  enterActiveLog();
  // Tab in the grid is a key of the entry (the next cell): the round ends there.
  LogWindow& w = program->logWindow();
  expect_tab_follows_reading_order(w, 3, w.findChild<QWidget*>("Grille"));
}

TEST_F(TabOrderTest, MailWindowReadsLineByLine) {
  createLogAndEnter();
  Session& s = program->session();
  s.station.email_envoi = "f6abc@example.org";
  s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
  s.station.port = s.start.Edit_port = "1";
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                    Qt::LeftButton);
  MailWindow& mail = program->mailWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  activate(mail);
  expect_tab_follows_reading_order(mail, 7);
}

TEST_F(TabOrderTest, RadioDialogReadsLineByLine) {
  enterActiveLog();
  bool done = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d) {
      activate(*d);
      expect_tab_follows_reading_order(*d, 16);
      d->reject();
    }
    done = true;
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPatienceMs));
}

}  // namespace
