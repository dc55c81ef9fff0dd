/*
 * Checks that one click on a language flag of the start window changes the texts of the start
 * window, the log window and the mail window at once, and that the French flag brings the French
 * texts back.
 */
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "session/session.h"
#include "ui/clickable_label.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using LanguageSwitchTest = ProgramFixture;

// Two texts read before and after each switch, one from each window.
QString start_title(Program& p) { return p.startWindow().findChild<QLabel*>("Titre")->text(); }
QString log_hint(Program& p) { return p.logWindow().findChild<QToolButton*>("Retour")->toolTip(); }

TEST_F(LanguageSwitchTest, AFlagSwitchesTheWindowsAtOnce) {
  program->start();
  QString french_title = start_title(*program);
  QString french_hint = log_hint(*program);
  EXPECT_EQ(french_hint, "Retour Station");

  auto* german = program->startWindow().findChild<ClickableLabel*>("Image_DL");
  ASSERT_NE(german, nullptr);
  QTest::mouseClick(german, Qt::LeftButton);
  EXPECT_EQ(program->session().station.langue, 3);
  EXPECT_NE(log_hint(*program), french_hint);
  // The German texts must equal those loaded in the session, not merely differ from the French
  // ones.
  EXPECT_EQ(log_hint(*program), toQt(program->session().textes.Form1.at("Retour.hint")));
  EXPECT_EQ(program->mailWindow().windowTitle(),
            toQt(program->session().textes.Form_mail_caption));
  EXPECT_NE(program->mailWindow().windowTitle(), "ENVOI CR");
  EXPECT_EQ(program->logWindow().findChild<QLabel*>("Label3")->text(),
            toQt(program->session().textes.Form1.at("label3.Caption")));

  QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>("Image_F"), Qt::LeftButton);
  EXPECT_EQ(start_title(*program), french_title);
  EXPECT_EQ(log_hint(*program), french_hint);
}

}  // namespace
