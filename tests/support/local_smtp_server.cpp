/*
 * Test SMTP servers for the mail code. LocalSmtpServer runs aiosmtpd, or a Python script that
 * offers a login, as a child process on a free loopback port, and reads back the files its handler
 * writes into the folder, including a command log that it parses into command words.
 * SilentListener only listens, and TestCertificate calls openssl for a PEM pair.
 * StallingSmtpServer speaks SMTP on its own thread, and once the data starts it sends no further
 * reply. Its State is shared with that thread through atomics, and its destructor sets stop, joins
 * the thread, then frees State.
 */
#include "support/local_smtp_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/loopback.h"
#include "support/temp_dir.h"


LocalSmtpServer::LocalSmtpServer(std::string folder) : folder_(std::move(folder)) {
  // The lambda is called once per start attempt with a new port; it reads folder_ through this, so
  // folder_ must already be set, which the initializer list ensures.
  launch([this](int port) {
    return std::vector<std::string>{"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l",
                                    "127.0.0.1:" + std::to_string(port), "-c",
                                    "smtp_capture.SaveHandler", folder_};
  });
}

LocalSmtpServer::LocalSmtpServer(std::string folder, const Login& login)
    : folder_(std::move(folder)) {
  launch([this, login](int port) {
    return std::vector<std::string>{"/usr/bin/python3",
                                    KOVA_SOURCE_DIR "/tests/mail/secure_smtp.py",
                                    std::to_string(port),
                                    folder_,
                                    login.mode,
                                    login.cert,
                                    login.key,
                                    login.user,
                                    login.password};
  });
}

// Server output goes to server.log in the folder, PYTHONPATH lets Python find the handler modules
// in tests/mail, and PYTHONDONTWRITEBYTECODE keeps Python from writing __pycache__ there.
void LocalSmtpServer::launch(const std::function<std::vector<std::string>(int port)>& args) {
  port_ = start_on_free_port(process_, Transport::Tcp, args, folder_ + "/server.log",
                             {"PYTHONPATH=" KOVA_SOURCE_DIR "/tests/mail",
                              "PYTHONDONTWRITEBYTECODE=1"});
}

std::string LocalSmtpServer::saved(const std::string& name) const {
  return read_file(folder_ + "/" + name);
}

bool LocalSmtpServer::has(const std::string& name) const {
  return std::filesystem::exists(folder_ + "/" + name);
}

std::vector<std::string> LocalSmtpServer::commands() const {
  // aiosmtpd's line for each command read: "('127.0.0.1', 50312) >> b'ehlo [127.0.0.1]'".
  const std::string marker = ">> b'";
  std::vector<std::string> out;
  // A missing log gives an empty list rather than an error.
  std::istringstream log(has("commands.log") ? saved("commands.log") : std::string());
  for (std::string line; std::getline(log, line);) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    std::string word = line.substr(at + marker.size());
    word = word.substr(0, word.find_first_of(" '"));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out.push_back(word);
  }
  return out;
}

SilentListener::SilentListener() {
  // Port 0 lets the kernel choose. Because accept is never called, connections complete in the
  // kernel's backlog of 8 and then get no data.
  fd_ = bound_loopback_socket(0);
  port_ = port_of(fd_);
  ::listen(fd_, 8);
}

SilentListener::~SilentListener() { ::close(fd_); }

TestCertificate::TestCertificate(const std::string& folder)
    : cert(folder + "/cert.pem"), key(folder + "/key.pem") {
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
      " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key +
      "' -out '" + cert + "' 2>'" + folder + "/openssl.log'";
  if (std::system(command.c_str()) != 0)
    throw std::runtime_error("openssl could not make a certificate: " +
                             read_file(folder + "/openssl.log"));
}

struct StallingSmtpServer::State {
  int listener = -1;
  std::atomic<bool> stop{false};
  // Written by the server thread and read by receivedWholeMessage on the test's thread.
  std::atomic<bool> whole{false};
  std::thread thread;
};

namespace {

// Waits up to 100 ms for the socket to be readable.
bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 100) > 0;
}

void say(int fd, const std::string& line) {
  const std::string out = line + "\r\n";
  [[maybe_unused]] auto n = ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
}

}  // namespace

StallingSmtpServer::StallingSmtpServer() : state_(new State) {
  state_->listener = bound_loopback_socket(0);
  port_ = port_of(state_->listener);
  ::listen(state_->listener, 4);
  // The thread holds a copy of the State pointer; the destructor joins before deleting, so State
  // outlives it.
  state_->thread = std::thread([s = state_] {
    // Each poll waits at most 100 ms, so stop is seen quickly; only the first connection is ever
    // accepted.
    while (!s->stop && !readable(s->listener)) {
    }
    if (s->stop) return;
    const int fd = ::accept(s->listener, nullptr, nullptr);
    say(fd, "220 127.0.0.1 ESMTP");
    std::string input;
    bool in_data = false;
    while (!s->stop) {
      if (!readable(fd)) continue;
      char buf[4096];
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      input.append(buf, static_cast<std::size_t>(n));
      if (in_data) {
        // The whole accumulated input is searched, so an end mark split across two recv calls is
        // still found.
        if (input.find("\r\n.\r\n") != std::string::npos) s->whole = true;  // and no reply
        continue;
      }
      std::size_t end;
      while (!in_data && (end = input.find("\r\n")) != std::string::npos) {
        // Only the first four bytes pick the reply: "EHLO x" gets "250 OK", and a lower-case
        // "data" is not taken as DATA.
        const std::string command = input.substr(0, 4);
        input.erase(0, end + 2);
        if (command == "DATA") {
          say(fd, "354 End data with <CR><LF>.<CR><LF>");
          in_data = true;
          input = "\r\n" + input;  // the end mark may follow at once
        } else if (command == "QUIT") {
          say(fd, "221 Bye");
        } else {
          say(fd, "250 OK");
        }
      }
    }
    ::close(fd);
  });
}

// Joining before closing and deleting means the thread never polls a closed socket or touches
// freed State.
StallingSmtpServer::~StallingSmtpServer() {
  state_->stop = true;
  state_->thread.join();
  ::close(state_->listener);
  delete state_;
}

bool StallingSmtpServer::receivedWholeMessage() const { return state_->whole; }
