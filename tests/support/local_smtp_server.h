#pragma once
#include <string>
#include <sys/types.h>

#include "support/loopback.h"

// A real SMTP server on 127.0.0.1 (Debian's aiosmtpd) that saves each message it receives
// into a folder, decoded by tests/mail/smtp_capture.py. Started by the constructor, which
// waits until it accepts connections; stopped by the destructor.
class LocalSmtpServer {
 public:
  explicit LocalSmtpServer(std::string folder);
  ~LocalSmtpServer();
  LocalSmtpServer(const LocalSmtpServer&) = delete;
  LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

  int port() const { return port_; }
  // Content of a file the handler wrote ("envelope.txt", "attachment.bin" ...).
  std::string saved(const std::string& name) const;
  bool has(const std::string& name) const;

 private:
  void stop();

  std::string folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// A socket on 127.0.0.1 that accepts connections in the kernel but never says a word, like
// a server that hangs.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};
