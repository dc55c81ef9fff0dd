#pragma once
#include <string>
#include <utility>

#include "mail/mail_sender.h"

// Time limits of one transfer, so that an unreachable or silent server costs seconds.
struct SmtpLimits {
  long connect_ms = 5000;   // to connect (name lookup included)
  long reply_ms = 30000;    // for the dialogue until the whole message has gone
  long confirm_ms = 60000;  // for the server to confirm a message it has received whole
};

// The real sender: libcurl over smtp:// (STARTTLS when asked) or smtps://, with a login
// when a user is given (never without encryption), certificates verified; the body as
// text/plain and the attached file in base64 under its own name.
class SmtpMailSender : public MailSender {
 public:
  // ca_file: the certificates trusted; empty: the system's store.
  explicit SmtpMailSender(SmtpLimits limits = {}, std::string ca_file = {})
      : limits_(limits), ca_file_(std::move(ca_file)) {}
  void send(const SmtpServer& server, const MailMessage& message,
            SendProgress* progress = nullptr) override;

 private:
  SmtpLimits limits_;
  std::string ca_file_;
};
