#pragma once
#include <string>

#include "mail/mail_message.h"

// Where a message is handed over: an SMTP server, plain, without authentication.
struct SmtpServer {
  std::string host;
  int port = 25;
};

// Sends one message: connect, send, disconnect. Tests give a fake.
class MailSender {
 public:
  virtual ~MailSender() = default;
  // Throws MailError with the reason when the message could not be handed over.
  virtual void send(const SmtpServer& server, const MailMessage& message) = 0;
};

// Time limits of one transfer, so that an unreachable server costs seconds.
struct SmtpLimits {
  long connect_ms = 5000;
  long total_ms = 30000;
};

// The real sender: libcurl over smtp://host:port, the body as text/plain and the attached
// file in base64 under its own name.
class SmtpMailSender : public MailSender {
 public:
  explicit SmtpMailSender(SmtpLimits limits = {}) : limits_(limits) {}
  void send(const SmtpServer& server, const MailMessage& message) override;

 private:
  SmtpLimits limits_;
};
