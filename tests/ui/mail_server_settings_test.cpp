#include <QLineEdit>
#include <QTest>

#include "session/session.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using MailServerSettingsTest = ProgramFixture;

void retype(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The server and port the operator types win over the table's guess, are what the mail
// uses, and come back in the start window on the next run.
TEST_F(MailServerSettingsTest, ATypedServerAndPortAreUsedAndComeBackNextRun) {
  program->start();
  waitForUpdateReport(2);
  StartWindow& w = program->startWindow();
  auto* email = w.findChild<QLineEdit*>("Edit_email");
  auto* smtp = w.findChild<QLineEdit*>("Edit_smtp");
  auto* port = w.findChild<QLineEdit*>("Edit_port");
  retype(email, "f6abc@orange.fr");
  EXPECT_EQ(smtp->text(), "smtp.orange.fr");  // the table's guess fills the empty fields
  retype(smtp, "mail.own.example");
  retype(port, "2525");
  retype(email, "f6abc@free.fr");
  EXPECT_EQ(smtp->text(), "mail.own.example");
  EXPECT_EQ(port->text(), "2525");

  createLogAndEnter();
  EXPECT_EQ(program->session().station.smtp, "mail.own.example");
  EXPECT_EQ(program->session().station.port, "2525");
  program.reset();

  ProgramServices services;
  services.downloader = &downloader;
  program = std::make_unique<Program>(dir.path(), clock, services);
  program->start();
  EXPECT_EQ(program->startWindow().findChild<QLineEdit*>("Edit_smtp")->text(), "mail.own.example");
  EXPECT_EQ(program->startWindow().findChild<QLineEdit*>("Edit_port")->text(), "2525");
}

}  // namespace
