#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "model/session.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui_fixture.h"

namespace {

using MailWindowUiTest = ProgramFixture;

TEST_F(MailWindowUiTest, IncompleteDataKeepsTheWindowClosed) {
  createLogAndEnter();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                    Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Les donn"));
  EXPECT_FALSE(program->mailWindow().isVisible());
}

TEST_F(MailWindowUiTest, ARefusedConnectionIsReportedAndTheClockRunsAgain) {
  createLogAndEnter();
  Session& s = program->session();
  s.station.email_envoi = "f6abc@example.org";
  s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
  s.station.port = s.start.Edit_port = "1";  // nothing listens there
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                    Qt::LeftButton);
  MailWindow& mail = program->mailWindow();
  ASSERT_TRUE(mail.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return mail.isActiveWindow(); }, 2000));
  ASSERT_FALSE(mail.form().Panel_objet.empty()) << "activation did not prepare the mail";
  EXPECT_EQ(mail.findChild<QLabel*>("Panel_objet")->text(), "KOVA 160z  F6ABC");
  EXPECT_TRUE(program->logWindow().clock()->isActive());

  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 2);
  EXPECT_EQ(boxes.texts[1], "         L'envoi n'a pas pu se faire           ");
  EXPECT_FALSE(mail.isVisible());
  EXPECT_TRUE(program->logWindow().clock()->isActive());
}

}  // namespace
