#pragma once
#include <atomic>
#include <string>

#include "mail/mail_message.h"
#include "mail/smtp_security.h"

// Where a message is handed over, and how.
struct SmtpServer {
  std::string host;
  int port = 25;
  SmtpSecurity security = SmtpSecurity::None;
  std::string user{};  // empty: no login
  std::string password{};
};

// Shared between a send on a worker thread and the window that shows it.
struct SendProgress {
  std::atomic<long long> sent{0};   // bytes of the message handed over so far
  std::atomic<long long> total{0};  // bytes of the whole message, once known
  std::atomic<bool> cancelled{false};
};

// Sends one message: connect, send, disconnect. Tests give a fake.
class MailSender {
 public:
  virtual ~MailSender() = default;
  // Throws MailLoginInClear, before any connection, for a login without encryption;
  // MailError with the reason when the message could not be handed over,
  // MailUnconfirmed when it was handed over whole but the server never confirmed it, and
  // MailCancelled when progress->cancelled was set meanwhile.
  virtual void send(const SmtpServer& server, const MailMessage& message,
                    SendProgress* progress = nullptr) = 0;
};
