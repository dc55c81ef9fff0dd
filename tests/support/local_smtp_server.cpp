#include "support/local_smtp_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/loopback.h"
#include "support/temp_dir.h"

extern char** environ;


LocalSmtpServer::LocalSmtpServer(std::string folder) : folder_(std::move(folder)) {
  port_ = free_local_port();
  const std::string listen = "127.0.0.1:" + std::to_string(port_);
  const std::string log = folder_ + "/server.log";
  std::vector<std::string> args{"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l", listen,
                                "-c", "smtp_capture.SaveHandler", folder_};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_text{"PYTHONPATH=" KOVA_SOURCE_DIR "/tests/mail",
                                    "PYTHONDONTWRITEBYTECODE=1"};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("PYTHONPATH=", 0) != 0) env_text.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start /usr/bin/python3 -m aiosmtpd");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!local_port_accepts(port_)) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("aiosmtpd ended at start: " + read_file(log));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      stop();
      throw std::runtime_error("aiosmtpd did not start listening");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

LocalSmtpServer::~LocalSmtpServer() { stop(); }

void LocalSmtpServer::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string LocalSmtpServer::saved(const std::string& name) const {
  return read_file(folder_ + "/" + name);
}

bool LocalSmtpServer::has(const std::string& name) const {
  return std::filesystem::exists(folder_ + "/" + name);
}

SilentListener::SilentListener() {
  fd_ = bound_loopback_socket(0);
  port_ = port_of(fd_);
  ::listen(fd_, 8);
}

SilentListener::~SilentListener() { ::close(fd_); }
