#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/loopback.h"
#include "support/service_process.h"

// A real SMTP server on 127.0.0.1 (Debian's aiosmtpd) that saves each message it receives
// into a folder, decoded by tests/mail/smtp_capture.py. Started by the constructor, which
// waits until it listens on its port; stopped by the destructor.
class LocalSmtpServer {
 public:
  // How a server that offers a login is reached (tests/mail/secure_smtp.py).
  struct Login {
    std::string mode;  // "starttls" or "tls"; "plain": no encryption, the login optional
    std::string cert;  // PEM files of its certificate and key (not for "plain")
    std::string key;
    std::string user;  // the one login it accepts
    std::string password;
  };
  explicit LocalSmtpServer(std::string folder);
  // A server that offers a login. In modes "starttls" and "tls" it refuses any message
  // before encryption and a login; every mode records the commands it reads.
  LocalSmtpServer(std::string folder, const Login& login);

  int port() const { return port_; }
  // Content of a file the handler wrote ("envelope.txt", "attachment.bin" ...).
  std::string saved(const std::string& name) const;
  bool has(const std::string& name) const;
  // The commands clients sent so far, one word each in capitals ("EHLO", "AUTH" ...), in
  // the order the server read them (servers that offer a login only).
  std::vector<std::string> commands() const;

 private:
  void launch(const std::function<std::vector<std::string>(int port)>& args);

  std::string folder_;
  ServiceProcess process_;
  int port_ = 0;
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

// A throw-away certificate for 127.0.0.1, made with openssl in a folder: cert.pem and
// key.pem. Throws when openssl fails.
struct TestCertificate {
  explicit TestCertificate(const std::string& folder);
  std::string cert;
  std::string key;
};

// An SMTP server on 127.0.0.1 that takes a whole message and then never confirms it, like
// a server that stalls in its final check. Runs on a thread of the test.
class StallingSmtpServer {
 public:
  StallingSmtpServer();
  ~StallingSmtpServer();
  StallingSmtpServer(const StallingSmtpServer&) = delete;
  StallingSmtpServer& operator=(const StallingSmtpServer&) = delete;
  int port() const { return port_; }
  // True once the end of a message's data has arrived.
  bool receivedWholeMessage() const;

 private:
  struct State;
  State* state_;
  int port_ = 0;
};
