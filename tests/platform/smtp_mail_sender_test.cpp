#include <gtest/gtest.h>

#include <chrono>

#include "platform/mail_sender.h"
#include "support/local_smtp_server.h"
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
  }
  // Without the limits the transfer would wait for the greeting indefinitely.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
