#include <gtest/gtest.h>

#include <algorithm>

#include "config/language.h"
#include "shell/mail_window_logic.h"
#include "shell/mail_window_host.h"
#include "model/file_locations.h"
#include "session/session.h"
#include "platform/smtp_mail_sender.h"
#include "support/local_smtp_server.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

// The mail window's send against a real SMTP server on 127.0.0.1.
namespace {

// timer_running starts true, so it reads false after a send only if stopTimer ran without a later
// startTimer.
struct Host : MailWindowHost {
  bool timer_running = true;
  int closes = 0;
  void stopTimer() override { timer_running = false; }
  void startTimer() override { timer_running = true; }
  void closeMailWindow() override { ++closes; }
};

// Splits on "\n" only, so any "\r" stays at the end of its line. Because of the "<=", text ending
// in "\n" gives a last empty element, and empty text gives {""}. For example, "a\nb\n" gives {"a",
// "b", ""}.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Members are built in declaration order, so clock already exists when s is built from it.
struct MailSendTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  ScriptedView view;
  Host host;
  MailForm form;
  TempDir work;
  TempDir inbox;
  SmtpMailSender sender{SmtpLimits{3000, 20000}};

  // The clock reads 22:34:05 and decalage_utc_minutes is -60. The first test's Date header shows
  // that this becomes "+0100". The port 25 set here is replaced by each test's own Edit_port.
  void SetUp() override {
    clock.time = LocalTime{Date{2026, 12, 6}, 22, 34, 5};
    Nomme_fichier(s.files, work.file("F6XXX.160"));
    s.station.indicatif = "F6XXX";
    s.station.email_envoi = "f6xxx@example.org";
    s.station.smtp = "127.0.0.1";
    s.station.port = "25";
    s.station.decalage_utc_minutes = -60;
    s.start.Edit_smtp = "127.0.0.1";
  }
};

// The envelope lists MAIL FROM first, then the checker as recipient, then the sender's Cc copy.
// The log file is F6XXX.160, yet the attachment is the Cabrillo file sent as F6XXX.LOG, and its
// bytes must survive base64 exactly.
TEST_F(MailSendTest, TheServerReceivesTheReportWithTheLogAttached) {
  LocalSmtpServer server(inbox.path());
  s.start.Edit_port = std::to_string(server.port());

  Prepare_mail(s, form, view, host);
  Button_envoiClick(s, form, view, host, sender);

  // The streamed message is built only when the assertion fails, which is when errors has an
  // element to index.
  ASSERT_TRUE(view.errors.empty()) << view.errors[0];
  EXPECT_EQ(view.infos, std::vector<std::string>{
                            "Vos fichiers compte rendu ont \xE9t\xE9 envoy\xE9s au correcteur."});
  EXPECT_EQ(host.closes, 1);
  EXPECT_TRUE(host.timer_running);

  ASSERT_TRUE(server.has("envelope.txt"));
  EXPECT_EQ(lines_of(server.saved("envelope.txt")),
            (std::vector<std::string>{"f6xxx@example.org", kAdresse_correcteur,
                                      "f6xxx@example.org"}));
  EXPECT_EQ(lines_of(server.saved("headers.txt")),
            (std::vector<std::string>{"From: f6xxx@example.org", "Reply-To: f6xxx@example.org",
                                      std::string("To: ") + kAdresse_correcteur,
                                      "Cc: f6xxx@example.org", "Subject: KOVA 160z  F6XXX",
                                      "Date: Sun, 06 Dec 2026 22:34:05 +0100"}));
  EXPECT_EQ(server.saved("body.txt"),
            " Fichiers compte rendu du concours KOVA 160D    \r\n06/12/2026\r\n73 de F6XXX\r\n");
  EXPECT_EQ(server.saved("attachment.name"), "F6XXX.LOG");
  EXPECT_EQ(server.saved("attachment.encoding"), "base64");
  const std::string cabrillo = read_file(s.files.Chemin_cabrillo);
  // Without this check, an empty Cabrillo file would compare equal to an empty saved attachment.
  ASSERT_FALSE(cabrillo.empty());
  EXPECT_EQ(server.saved("attachment.bin"), cabrillo);
}

TEST_F(MailSendTest, AnEditedRecipientIsTheOneThatReceives) {
  LocalSmtpServer server(inbox.path());
  s.start.Edit_port = std::to_string(server.port());

  Prepare_mail(s, form, view, host);
  form.Edit_Ad_Destinataire = "checker@example.net";
  // The change handler runs after the field is edited, as the window would call it. Without it the
  // send would keep the recipient that Prepare_mail set.
  Edit_Ad_DestinataireChange(form);
  Button_envoiClick(s, form, view, host, sender);

  ASSERT_TRUE(view.errors.empty()) << view.errors[0];
  EXPECT_EQ(lines_of(server.saved("envelope.txt")),
            (std::vector<std::string>{"f6xxx@example.org", "checker@example.net",
                                      "f6xxx@example.org"}));
}

// free_local_port gives a port with no listener, so the connect call itself fails.
TEST_F(MailSendTest, RefusedConnectionShowsTheErrorThenTheFailureAndStaysOpen) {
  s.start.Edit_port = std::to_string(free_local_port());  // nobody listens there

  Prepare_mail(s, form, view, host);
  Button_envoiClick(s, form, view, host, sender);

  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("connect"), std::string::npos) << view.errors[0];
  EXPECT_EQ(view.infos,
            std::vector<std::string>{"L'envoi n'a pas pu se faire."});
  EXPECT_EQ(host.closes, 0);  // the operator mends the server and sends again
  // The status label must contain the start of the error text. Together with busy_depth returning
  // to 0 and the timer running again, this shows the failure path undoes the busy state and the
  // window stays ready for a second try.
  EXPECT_NE(form.Label_statut.find(view.errors[0].substr(0, 20)), std::string::npos)
      << form.Label_statut;
  EXPECT_TRUE(host.timer_running);
  EXPECT_EQ(view.busy_depth, 0);
}

// A password restored from the keyring, and a server on a port that gives no encryption:
// nothing goes, the operator reads why in the interface language, and the window stays for
// an encrypted choice. Without the password the same server gets the log, with no login.
TEST_F(MailSendTest, APasswordIsNeverSentWithoutEncryption) {
  // Each pass loads one interface language and clears errors and closes. It then checks that the
  // refusal comes from that language's texts, and only language 1 uses kLoginInClear word for
  // word.
  LocalSmtpServer server(inbox.path(), {"plain", "", "", "f6xxx@example.org", "s3cret"});
  s.start.Edit_port = std::to_string(server.port());
  s.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  for (int langue : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(langue);
    s.station.langue = langue;
    ASSERT_TRUE(Charge_langue(s, view));
    Prepare_mail(s, form, view, host);
    ASSERT_EQ(form.Securite, SmtpSecurity::None);
    form.Mot_de_passe = "s3cret";
    view.errors.clear();
    host.closes = 0;
    Button_envoiClick(s, form, view, host, sender);

    EXPECT_EQ(view.errors, std::vector<std::string>{s.textes.Msg_mot_de_passe_en_clair});
    EXPECT_TRUE(view.infos.empty()) << view.infos[0];
    EXPECT_EQ(host.closes, 0) << "the window stays";
    EXPECT_TRUE(host.timer_running);
    EXPECT_EQ(s.textes.Msg_mot_de_passe_en_clair == kLoginInClear, langue == 1)
        << "each language says it in its own words";
  }
  // The refusal happens before any connection, so the server recorded no command in any of the
  // five passes.
  EXPECT_TRUE(server.commands().empty());

  form.Mot_de_passe.clear();
  Button_envoiClick(s, form, view, host, sender);
  // infos stayed empty through the loop, so this single entry is the success message. It is in
  // language 5, the last one loaded.
  ASSERT_EQ(view.infos.size(), 1u);
  // Sent, and said in the language last chosen: Hungarian.
  EXPECT_NE(view.infos[0].find("elk\xFCldt\xFCk"), std::string::npos) << view.infos[0];
  EXPECT_EQ(host.closes, 1);
  EXPECT_EQ(server.saved("attachment.bin"), read_file(s.files.Chemin_cabrillo));
  const std::vector<std::string> commands = server.commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "EHLO"), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "AUTH"), 0);
  EXPECT_FALSE(server.has("login.txt"));
}

// The server has the whole message and never confirms it: the operator reads that it may
// have been delivered, not that it failed, so that the log is not sent twice.
TEST_F(MailSendTest, AnUnconfirmedMessageIsReportedAsMaybeDelivered) {
  StallingSmtpServer stalling;
  s.start.Edit_port = std::to_string(stalling.port());
  // The sender is built here with its own limits, so that the stalled confirmation ends the wait
  // within the test rather than with the fixture's sender.
  SmtpMailSender impatient{SmtpLimits{1000, 3000, 1000}};

  Prepare_mail(s, form, view, host);
  Button_envoiClick(s, form, view, host, impatient);

  EXPECT_TRUE(stalling.receivedWholeMessage());
  EXPECT_TRUE(view.errors.empty()) << view.errors[0];
  ASSERT_EQ(view.infos.size(), 1u);
  // The send counts as done: no error is shown, the window closes, and the info says the message
  // may have been delivered.
  EXPECT_NE(view.infos[0].find("peut-\xEAtre \xE9t\xE9 remis"), std::string::npos) << view.infos[0];
  EXPECT_EQ(host.closes, 1);
}

}  // namespace
