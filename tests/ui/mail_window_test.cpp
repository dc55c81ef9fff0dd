#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "session/session.h"
#include "platform/smtp_mail_sender.h"
#include "support/local_smtp_server.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui_fixture.h"

namespace {

class MailWindowUiTest : public ProgramFixture {
 protected:
  // Starts the program again with this sender in place of the fixture's.
  void startWith(MailSender& sender) {
    ProgramServices services;
    services.downloader = &downloader;
    services.passwords = &passwords;
    services.sender = &sender;
    program = std::make_unique<Program>(dir.path(), clock, services);
  }
  // Logs into a new work file (in the language of flag when one is given), points the mail
  // at a server on 127.0.0.1:port (with this security when one is given) and clicks the log
  // window's mail button.
  MailWindow& openMailWindow(const std::string& port, const std::string& security = {},
                             const char* flag = nullptr) {
    createLogAndEnter("test", flag);
    Session& s = program->session();
    s.station.email_envoi = "f6abc@example.org";
    s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
    s.station.port = s.start.Edit_port = port;
    if (!security.empty()) s.start.Smtp_securite = security;
    QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                      Qt::LeftButton);
    return program->mailWindow();
  }
};

TEST_F(MailWindowUiTest, IncompleteDataKeepsTheWindowClosed) {
  createLogAndEnter();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                    Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Les donn"));
  EXPECT_FALSE(program->mailWindow().isVisible());
}

TEST_F(MailWindowUiTest, ARefusedConnectionIsReportedAndTheClockRunsAgain) {
  MailWindow& mail = openMailWindow("1");  // nothing listens there
  ASSERT_TRUE(mail.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return mail.isActiveWindow(); }, kPatienceMs));
  ASSERT_FALSE(mail.form().Panel_objet.empty()) << "activation did not prepare the mail";
  EXPECT_EQ(mail.findChild<QLabel*>("Panel_objet")->text(), "KOVA 160z  F6ABC");
  EXPECT_TRUE(program->logWindow().clock()->isActive());

  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 2; }, kPatienceMs));
  EXPECT_EQ(boxes.texts[1], "L'envoi n'a pas pu se faire.");
  // The window stays, saying why, for the operator to mend the server and send again.
  EXPECT_TRUE(mail.isVisible());
  auto* statut = mail.findChild<QLabel*>("Label_statut");
  EXPECT_TRUE(statut->isVisible());
  EXPECT_TRUE(statut->text().contains(boxes.texts[0].trimmed().chopped(1)))
      << statut->text().toStdString() << " / " << boxes.texts[0].toStdString();
  EXPECT_TRUE(mail.findChild<QPushButton*>("Button_envoi")->isEnabled());
  EXPECT_TRUE(program->logWindow().clock()->isActive());
  // In front of the log window, not dropped behind it once the boxes are closed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return mail.isActiveWindow(); }, kPatienceMs));
}

TEST_F(MailWindowUiTest, EscapeClosesAnOpenListBeforeTheWindow) {
  MailWindow& mail = openMailWindow("1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return mail.isActiveWindow(); }, kPatienceMs));
  auto* security = mail.findChild<QComboBox*>("ComboBox_securite");
  security->setFocus();
  security->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget(); }, kPatienceMs));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, kPatienceMs));
  EXPECT_TRUE(mail.isVisible());
  // The next Escape closes the window.
  QTest::keyClick(security, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !mail.isVisible(); }, kPatienceMs));
}

// The reason a send failed is worded in the interface language inside the window's own
// sentence, both in the code page of the language file: Hungarian shows its own letters.
TEST_F(MailWindowUiTest, TheFailureLineIsInTheLettersOfTheInterfaceLanguage) {
  class SilentServerSender : public MailSender {
   public:
    void send(const SmtpServer&, const MailMessage&, SendProgress*) override {
      throw MailError(Txt::MsgMailTimeOut, {"smtp.example.org:587", "30 s"});
    }
  } sender;
  startWith(sender);
  MailWindow& mail = openMailWindow("587", {}, "Image_HA");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 2 && !mail.sending(); },
                              kPatienceMs));
  EXPECT_EQ(mail.findChild<QLabel*>("Label_statut")->text(),
            QString::fromUtf8("A levelet nem siker\u00fclt elk\u00fcldeni: A(z) "
                              "smtp.example.org:587 kiszolg\u00e1l\u00f3 nem v\u00e1laszolt "
                              "id\u0151ben (30 s). Jav\u00edtsa ki, \u00e9s k\u00fcldje el "
                              "\u00fajra."));
  program.reset();
}

// A server that accepts and never answers: the send goes on in the background, the log
// window's clock keeps running, the window shows progress and the operator can stop it.
TEST_F(MailWindowUiTest, ASilentServerLeavesTheWindowsRunningAndCanBeStopped) {
  SilentListener silent;
  MailWindow& mail = openMailWindow(std::to_string(silent.port()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  auto* password = mail.findChild<QLineEdit*>("Edit_mot_de_passe");
  password->setFocus();
  QTest::keyClicks(password, "secret");
  EXPECT_EQ(mail.form().Mot_de_passe, "secret");
  // A password goes only over an encrypted connection: STARTTLS, one key down.
  auto* securite = mail.findChild<QComboBox*>("ComboBox_securite");
  securite->setFocus();
  QTest::keyClick(securite, Qt::Key_Down);
  ASSERT_EQ(mail.form().Securite, SmtpSecurity::StartTls);

  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_TRUE(mail.sending());
  auto* stop = mail.findChild<QPushButton*>("Button_stop");
  EXPECT_TRUE(stop->isVisible());
  EXPECT_TRUE(mail.findChild<QProgressBar*>("ProgressBar_envoi")->isVisible());
  EXPECT_FALSE(mail.findChild<QPushButton*>("Button_envoi")->isEnabled());
  // The log window's clock ticks while the server keeps silent.
  QSignalSpy ticks(program->logWindow().clock(), &QTimer::timeout);
  EXPECT_TRUE(ticks.wait(kPatienceMs));
  EXPECT_TRUE(mail.sending());

  QTest::mouseClick(stop, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.sending(); }, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, kPatienceMs));
  EXPECT_TRUE(boxes.texts.last().startsWith("Envoi interrompu")) << boxes.texts.last().toStdString();
  EXPECT_TRUE(mail.isVisible()) << "after a stop the operator may try again";
  EXPECT_TRUE(mail.findChild<QPushButton*>("Button_envoi")->isEnabled());
  EXPECT_FALSE(stop->isVisible());
}

// Left alone, a send to a silent server ends by itself within the sender's limits, as a
// failure: nothing of the message went out.
TEST_F(MailWindowUiTest, ASilentServerEndsTheSendWithinTheLimits) {
  SilentListener silent;
  SmtpMailSender impatient(SmtpLimits{1000, 1000, 1000});
  startWith(impatient);
  MailWindow& mail = openMailWindow(std::to_string(silent.port()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 2; }, kPatienceMs));
  EXPECT_TRUE(boxes.texts[0].contains("n'a pas r\u00e9pondu dans les d\u00e9lais"))
      << boxes.texts[0].toStdString();
  EXPECT_EQ(boxes.texts[1], "L'envoi n'a pas pu se faire.");
  EXPECT_TRUE(mail.isVisible());
  EXPECT_TRUE(mail.findChild<QLabel*>("Label_statut")->text().contains("n'a pas r\u00e9pondu"));
  EXPECT_TRUE(program->logWindow().clock()->isActive());
  program.reset();
}

// The keyring gives back a password and the server's port is neither 465 nor 587, so the
// window offers no encryption: the send is refused with the reason, naming the encrypted
// choices, and the window stays with the security choice in hand. Once the operator clears
// the password, the log goes, and the server never saw a login.
TEST_F(MailWindowUiTest, AKeptPasswordIsNeverSentWithoutEncryption) {
  TempDir inbox;
  LocalSmtpServer server(inbox.path(), {"plain", "", "", "f6abc@example.org", "s3cret"});
  createLogAndEnter();
  Session& s = program->session();
  s.station.email_envoi = "f6abc@example.org";
  s.station.smtp = s.start.Edit_smtp = "127.0.0.1";
  s.station.port = s.start.Edit_port = std::to_string(server.port());
  passwords.kept["f6abc@example.org@127.0.0.1:" + s.start.Edit_port] = "s3cret";
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("SpeedButton_infoMail"),
                    Qt::LeftButton);
  MailWindow& mail = program->mailWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, 2000));
  auto* securite = mail.findChild<QComboBox*>("ComboBox_securite");
  auto* password = mail.findChild<QLineEdit*>("Edit_mot_de_passe");
  EXPECT_EQ(securite->currentText(), "Aucune (port 25)");
  EXPECT_EQ(password->text(), "s3cret");

  auto* envoi = mail.findChild<QPushButton*>("Button_envoi");
  QTest::mouseClick(envoi, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty() && !mail.sending(); }, 10000));
  ASSERT_EQ(boxes.texts.size(), 1);
  for (int i = 0; i < securite->count(); ++i) {
    if (securite->itemData(i).toInt() == static_cast<int>(SmtpSecurity::None)) continue;
    EXPECT_TRUE(boxes.texts[0].contains(securite->itemText(i))) << boxes.texts[0].toStdString();
  }
  EXPECT_TRUE(mail.isVisible()) << "the operator may choose an encrypted connection";
  EXPECT_TRUE(envoi->isEnabled());
  EXPECT_EQ(mail.focusWidget(), securite);
  EXPECT_TRUE(server.commands().empty());

  password->setFocus();
  QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(password, Qt::Key_Delete);
  ASSERT_TRUE(mail.form().Mot_de_passe.empty());
  QTest::mouseClick(envoi, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 2; }, 20000));
  EXPECT_TRUE(boxes.texts[1].contains("envoy\u00e9s")) << boxes.texts[1].toStdString();
  EXPECT_FALSE(mail.isVisible());
  EXPECT_EQ(server.saved("attachment.bin"), read_file(s.files.Chemin_cabrillo));
  const std::vector<std::string> commands = server.commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "EHLO"), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "AUTH"), 0);
  EXPECT_FALSE(server.has("login.txt"));
}

// A provider of today: STARTTLS and a login typed in the mail window; the password is kept
// in the keyring because the operator asked.
TEST_F(MailWindowUiTest, AStartTlsProviderWithALoginGetsTheLog) {
  TempDir keys, inbox;
  const TestCertificate certificate(keys.path());
  LocalSmtpServer server(inbox.path(), {"starttls", certificate.cert, certificate.key,
                                        "f6abc@example.org", "pa ss\u00e9"});
  SmtpMailSender trusting(SmtpLimits{}, certificate.cert);
  startWith(trusting);
  MailWindow& mail = openMailWindow(std::to_string(server.port()), "starttls");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  EXPECT_EQ(mail.findChild<QComboBox*>("ComboBox_securite")->currentText(), "STARTTLS (port 587)");
  EXPECT_EQ(mail.findChild<QLineEdit*>("Edit_utilisateur")->text(), "f6abc@example.org");
  auto* password = mail.findChild<QLineEdit*>("Edit_mot_de_passe");
  password->setFocus();
  QTest::keyClicks(password, "pa ss");
  QTest::sendKeyEvent(QTest::Click, password, Qt::Key_unknown, QString("\u00e9"), Qt::NoModifier);
  QTest::mouseClick(mail.findChild<QCheckBox*>("CheckBox_memoriser"), Qt::LeftButton);

  QTest::mouseClick(mail.findChild<QPushButton*>("Button_envoi"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, kPatienceMs));
  EXPECT_TRUE(boxes.texts[0].contains("envoy\u00e9s")) << boxes.texts[0].toStdString();
  EXPECT_EQ(server.saved("login.txt"), "f6abc@example.org");
  EXPECT_EQ(server.saved("attachment.bin"), read_file(program->session().files.Chemin_cabrillo));
  ASSERT_EQ(passwords.kept.size(), 1u);
  EXPECT_EQ(passwords.kept.begin()->second, "pa ss\xC3\xA9");
  EXPECT_FALSE(mail.isVisible());
  program.reset();
}

// A server that refuses the login: the window stays with the reason and every field as
// typed; the operator corrects the password alone and the second send delivers the log.
TEST_F(MailWindowUiTest, ARefusedLoginIsCorrectedInTheOpenWindowAndSentAgain) {
  TempDir keys, inbox;
  const TestCertificate certificate(keys.path());
  LocalSmtpServer server(inbox.path(), {"starttls", certificate.cert, certificate.key,
                                        "f6abc-login", "right"});
  SmtpMailSender trusting(SmtpLimits{}, certificate.cert);
  startWith(trusting);
  MailWindow& mail = openMailWindow(std::to_string(server.port()), "starttls");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mail.form().Panel_objet.empty(); }, kPatienceMs));
  auto* to = mail.findChild<QLineEdit*>("Edit_Ad_Destinataire");
  to->setFocus();
  QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(to, "checker@example.net");
  auto* user = mail.findChild<QLineEdit*>("Edit_utilisateur");
  user->setFocus();
  QTest::keyClick(user, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(user, "f6abc-login");
  auto* password = mail.findChild<QLineEdit*>("Edit_mot_de_passe");
  password->setFocus();
  QTest::keyClicks(password, "wrong");
  auto* envoi = mail.findChild<QPushButton*>("Button_envoi");

  QTest::mouseClick(envoi, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 2 && !mail.sending(); },
                              kPatienceMs));
  EXPECT_EQ(boxes.texts[1], "L'envoi n'a pas pu se faire.");
  ASSERT_TRUE(mail.isVisible());
  auto* statut = mail.findChild<QLabel*>("Label_statut");
  EXPECT_TRUE(statut->isVisible());
  EXPECT_TRUE(statut->text().startsWith("L'envoi n'a pas pu se faire : "))
      << statut->text().toStdString();
  EXPECT_FALSE(server.has("envelope.txt"));
  EXPECT_EQ(to->text(), "checker@example.net");
  EXPECT_EQ(user->text(), "f6abc-login");
  EXPECT_EQ(password->text(), "wrong");

  password->setFocus();
  QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(password, "right");
  QTest::mouseClick(envoi, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 3; }, kPatienceMs));
  EXPECT_TRUE(boxes.texts[2].contains("envoy\u00e9s")) << boxes.texts[2].toStdString();
  EXPECT_FALSE(mail.isVisible());
  EXPECT_EQ(server.saved("login.txt"), "f6abc-login");
  EXPECT_NE(server.saved("envelope.txt").find("checker@example.net"), std::string::npos);
  program.reset();
}

}  // namespace
