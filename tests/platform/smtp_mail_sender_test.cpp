#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "session/session.h"
#include "platform/smtp_mail_sender.h"
#include "support/local_smtp_server.h"
#include "support/patience.h"
#include "support/temp_dir.h"

namespace {

MailMessage report(const std::string& attachment) {
  MailMessage m;
  m.from = "f6xxx@example.org";
  m.reply_to = {"f6xxx@example.org"};
  m.to = {"logs@example.org"};
  m.cc = {"f6xxx@example.org"};
  m.subject = "KOVA 160z  F6XXX";
  m.body = {"73 de F6XXX"};
  m.attachment = attachment;
  return m;
}

TEST(SmtpMailSender, AttachmentKeepsEveryByteAndItsName) {
  TempDir work, inbox;
  // Every byte value, CR LF and bare LF alike, must come back unchanged.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += "QSO:  1800 CW 2026-12-06 2134\r\nEND-OF-LOG:\n";
  const std::string path = work.file("F6 XXX.LOG");
  write_file(path, bytes);

  LocalSmtpServer server(inbox.path());
  SmtpMailSender sender;
  sender.send({"127.0.0.1", server.port()}, report(path));

  EXPECT_EQ(server.saved("attachment.bin"), bytes);
  EXPECT_EQ(server.saved("attachment.name"), "F6 XXX.LOG");
  EXPECT_EQ(server.saved("body.txt"), "73 de F6XXX\r\n");
}

TEST(SmtpMailSender, WithoutAttachmentOnlyTheBodyGoes) {
  TempDir inbox;
  LocalSmtpServer server(inbox.path());
  SmtpMailSender sender;
  sender.send({"127.0.0.1", server.port()}, report(""));
  EXPECT_EQ(server.saved("body.txt"), "73 de F6XXX\r\n");
  EXPECT_FALSE(server.has("attachment.bin"));
}

TEST(SmtpMailSender, ProblemsFoundBeforeConnectingAreReported) {
  TempDir work;
  SmtpMailSender sender;
  const struct Case {
    SmtpServer server;
    MailMessage message;
    const char* reason;
  } cases[] = {
      {{"127.0.0.1", 25}, report(work.file("missing.LOG")), "missing.LOG"},
      {{"", 25}, report(""), "Aucun serveur SMTP"},
      {{"smtp.example.org/x", 25}, report(""), "Nom de serveur SMTP invalide"},
      {{"127.0.0.1", 0}, report(""), "Port SMTP invalide"},
      {{"127.0.0.1", 25}, MailMessage{}, "aucun destinataire"},
      {{"127.0.0.1", 25},
       [] {
         MailMessage m = report("");
         m.cc = {"h\xE9l\xE8ne@example.org"};
         return m;
       }(),
       "h\xE9l\xE8ne@example.org \xBB contient des caract\xE8res accentu\xE9s"},
  };
  for (const Case& c : cases) {
    try {
      sender.send(c.server, c.message);
      ADD_FAILURE() << "sent: " << c.reason;
    } catch (const MailError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(SmtpMailSender, ASilentServerCostsOnlyTheTimeLimit) {
  SilentListener silent;  // accepts the connection, never greets
  SmtpMailSender sender(SmtpLimits{1000, 1500});
  const auto start = std::chrono::steady_clock::now();
  try {
    sender.send({"127.0.0.1", silent.port()}, report(""));
    ADD_FAILURE() << "a silent server accepted the message";
  } catch (const MailError& e) {
    EXPECT_NE(std::string(e.what()).find("timed out"), std::string::npos) << e.what();
    EXPECT_EQ(dynamic_cast<const MailUnconfirmed*>(&e), nullptr) << "nothing was sent";
  }
  // Without the limits the transfer would wait for the greeting indefinitely.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
}

// Today's providers: an encrypted connection (upgraded or from the start), a login, and a
// certificate that is checked.
TEST(SmtpMailSender, EncryptedServersWithALoginReceiveTheLog) {
  TempDir work, keys;
  const TestCertificate certificate(keys.path());
  std::filesystem::create_directory(work.file("Donn\xC3\xA9" "es"));
  const std::string path = work.file("Donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9 2026.LOG");
  const std::string bytes = "START-OF-LOG: 3.0\r\nNAME: Ren\xE9 M\xFCller\r\nEND-OF-LOG:\r\n";
  write_file(path, bytes);
  const struct Case {
    const char* mode;
    SmtpSecurity security;
  } cases[] = {{"starttls", SmtpSecurity::StartTls}, {"tls", SmtpSecurity::Tls}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TempDir inbox;
    LocalSmtpServer server(inbox.path(), {c.mode, certificate.cert, certificate.key,
                                          "f6xxx@example.org", "s3cret w0rd"});
    SmtpMailSender sender(SmtpLimits{}, certificate.cert);
    MailMessage m = report(path);
    m.message_id = new_message_id(m.from);
    sender.send({"127.0.0.1", server.port(), c.security, "f6xxx@example.org", "s3cret w0rd"}, m);
    EXPECT_EQ(server.saved("login.txt"), "f6xxx@example.org");
    // The login came only once the connection was encrypted.
    const std::vector<std::string> commands = server.commands();
    const auto auth = std::find(commands.begin(), commands.end(), "AUTH");
    ASSERT_NE(auth, commands.end());
    if (c.security == SmtpSecurity::StartTls) {
      EXPECT_NE(std::find(commands.begin(), auth, "STARTTLS"), auth) << "AUTH before STARTTLS";
    }
    EXPECT_EQ(server.saved("attachment.bin"), bytes);
    EXPECT_EQ(server.saved("attachment.name"), "\xE9t\xE9 2026.LOG");
    const std::string eml = server.saved("message.eml");
    EXPECT_NE(eml.find("Message-ID: <" + m.message_id + ">"), std::string::npos);
    EXPECT_NE(eml.find("filename*=UTF-8''%C3%A9t%C3%A9%202026.LOG"), std::string::npos);
    EXPECT_EQ(eml.find("Content-Type: text/plain\r\n"), std::string::npos)
        << "the attached log declares no charset";
  }
}

// Each refusal names its cause and quotes the server where it said something.
TEST(SmtpMailSender, RefusalsOfASecureServerAreExplained) {
  TempDir keys, inbox;
  const TestCertificate certificate(keys.path());
  LocalSmtpServer server(inbox.path(),
                         {"starttls", certificate.cert, certificate.key, "f6xxx", "right"});
  const struct Case {
    SmtpServer server;
    std::string ca_file;
    std::vector<const char*> reasons;
  } cases[] = {
      {{"127.0.0.1", server.port(), SmtpSecurity::StartTls, "f6xxx", "wrong"},
       certificate.cert,
       {"a refus\xE9 l'identification", "535"}},
      {{"127.0.0.1", server.port(), SmtpSecurity::StartTls, "f6xxx", "right"},
       "",  // the system's store does not know the throw-away certificate
       {"certificat du serveur"}},
      {{"127.0.0.1", server.port(), SmtpSecurity::None, "", ""},
       certificate.cert,
       {"Le serveur a r\xE9pondu", "STARTTLS"}},
  };
  for (const Case& c : cases) {
    SmtpMailSender sender(SmtpLimits{}, c.ca_file);
    try {
      sender.send(c.server, report(""));
      ADD_FAILURE() << "sent with " << c.server.password;
    } catch (const MailError& e) {
      for (const char* reason : c.reasons)
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(server.has("envelope.txt"));
}

// A login never goes without encryption, whichever part of it is given: the sender does not
// even connect, and says why. Without a login the same server takes the message.
TEST(SmtpMailSender, ALoginIsNeverSentWithoutEncryption) {
  TempDir inbox;
  // It would take the login over plain text, as many old servers on port 25 do.
  LocalSmtpServer server(inbox.path(), {"plain", "", "", "f6xxx", "s3cret"});
  SmtpMailSender sender;
  const struct Case {
    const char* user;
    const char* password;
  } logins[] = {{"f6xxx", "s3cret"}, {"f6xxx", ""}, {"", "s3cret"}};
  for (const Case& c : logins) {
    SCOPED_TRACE(std::string(c.user) + "/" + c.password);
    try {
      sender.send({"127.0.0.1", server.port(), SmtpSecurity::None, c.user, c.password},
                  report(""));
      ADD_FAILURE() << "sent";
    } catch (const MailLoginInClear& e) {
      const std::string why = e.what();
      EXPECT_EQ(why, kLoginInClear);
      for (SmtpSecurity encrypted : {SmtpSecurity::StartTls, SmtpSecurity::Tls})
        EXPECT_NE(why.find(security_label(encrypted)), std::string::npos) << why;
    }
  }
  EXPECT_TRUE(server.commands().empty());

  sender.send({"127.0.0.1", server.port(), SmtpSecurity::None}, report(""));
  EXPECT_EQ(server.saved("body.txt"), "73 de F6XXX\r\n");
  // The one session that reached the server is that last one, and it held no login.
  const std::vector<std::string> commands = server.commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "EHLO"), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "MAIL"), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "AUTH"), 0);
  EXPECT_FALSE(server.has("login.txt"));
}

// A server that has the whole message but never confirms it may have delivered it: the
// operator is told so, not that it failed.
TEST(SmtpMailSender, AWholeMessageNeverConfirmedMayHaveBeenDelivered) {
  StallingSmtpServer stalling;
  SmtpMailSender sender(SmtpLimits{1000, 3000, 1500});
  SendProgress progress;
  try {
    sender.send({"127.0.0.1", stalling.port()}, report(""), &progress);
    ADD_FAILURE() << "an unconfirmed message counted as sent";
  } catch (const MailUnconfirmed& e) {
    EXPECT_NE(std::string(e.what()).find("peut-\xEAtre \xE9t\xE9 remis"), std::string::npos)
        << e.what();
  } catch (const MailError& e) {
    ADD_FAILURE() << "reported as a failure: " << e.what();
  }
  EXPECT_TRUE(stalling.receivedWholeMessage());
  EXPECT_GT(progress.total.load(), 0);
  EXPECT_EQ(progress.sent.load(), progress.total.load());
}

TEST(SmtpMailSender, ACancelStopsTheSend) {
  SilentListener silent;
  SmtpMailSender sender;  // its own limits are far away
  SendProgress progress;
  progress.cancelled = true;
  EXPECT_THROW(sender.send({"127.0.0.1", silent.port()}, report(""), &progress), MailCancelled);
}

}  // namespace
