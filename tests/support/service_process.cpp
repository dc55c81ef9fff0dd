#include "support/service_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/loopback.h"
#include "support/patience.h"
#include "support/temp_dir.h"

extern char** environ;

ServiceProcess::~ServiceProcess() { stop(); }

void ServiceProcess::start(std::vector<std::string> args, const std::string& log,
                           const std::vector<std::string>& env, int fd3) {
  stop();
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_text = env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& mine : env) replaced = replaced || mine.rfind(name, 0) == 0;
    if (!replaced) env_text.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // A descriptor given as 3 that already is 3 is copied first: dup2 onto itself would leave
  // it closed at the exec.
  const int given = fd3 == 3 ? ::fcntl(fd3, F_DUPFD_CLOEXEC, 4) : fd3;
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int exec_failed[2] = {-1, -1};  // closed by a good exec, written to by a failed one
  if (out < 0 || ::pipe2(exec_failed, O_CLOEXEC) != 0) {
    if (out >= 0) ::close(out);
    if (given != fd3) ::close(given);
    throw std::runtime_error("cannot start " + args[0] + ": no log or pipe");
  }
  const pid_t test = ::getpid();
  pid_ = ::fork();
  int error = errno;  // why fork failed; below, why the exec failed
  if (pid_ == 0) {
    // Only calls safe between fork and exec. The program ends with the test, however the
    // test ends (a time limit kills it): no server outlives it holding a port or a display.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != test) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (given >= 0) ::dup2(given, 3);
    ::execve(argv[0], argv.data(), envp.data());
    error = errno;
    [[maybe_unused]] ssize_t n = ::write(exec_failed[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(exec_failed[1]);
  ::close(out);
  if (given != fd3) ::close(given);
  const bool started = pid_ > 0 && ::read(exec_failed[0], &error, sizeof error) == 0;
  ::close(exec_failed[0]);
  if (!started) {
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  }
}

bool ServiceProcess::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
  pid_ = -1;
  return false;
}

void ServiceProcess::stop(int signal) {
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  // A service busy shutting down (a screen reader saying goodbye to a bus that is gone)
  // has the test's patience; then it is killed, so that no test waits on it for ever.
  int status = 0;
  const bool ended = wait_until([&] { return ::waitpid(pid_, &status, WNOHANG) != 0; });
  if (!ended) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

namespace {

// The inodes of the sockets on that port of 127.0.0.1 (or of every address) in a table of
// /proc/net: listening ones for TCP, bound ones for UDP.
std::vector<std::string> socket_inodes(int port, Transport transport) {
  std::ifstream table(transport == Transport::Tcp ? "/proc/net/tcp" : "/proc/net/udp");
  char wanted_port[8];
  std::snprintf(wanted_port, sizeof wanted_port, "%04X", port);
  const char* wanted_state = transport == Transport::Tcp ? "0A" : "07";  // LISTEN, unconnected
  std::vector<std::string> inodes;
  std::string line;
  std::getline(table, line);  // the header
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> inode;
    const std::string address = local.substr(0, local.find(':'));
    if (local.substr(local.find(':') + 1) == wanted_port && state == wanted_state &&
        (address == "0100007F" || address == "00000000"))
      inodes.push_back(inode);
  }
  return inodes;
}

}  // namespace

bool holds_local_port(pid_t pid, int port, Transport transport) {
  const std::vector<std::string> inodes = socket_inodes(port, transport);
  if (inodes.empty()) return false;
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  DIR* dir = ::opendir(fds.c_str());
  if (!dir) return false;
  bool held = false;
  while (dirent* entry = ::readdir(dir)) {
    char target[64];
    const ssize_t n = ::readlink((fds + "/" + entry->d_name).c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    const std::string link(target, static_cast<std::size_t>(n));
    for (const std::string& inode : inodes) held = held || link == "socket:[" + inode + "]";
  }
  ::closedir(dir);
  return held;
}

int start_on_free_port(ServiceProcess& server, Transport transport,
                       const std::function<std::vector<std::string>(int port)>& args,
                       const std::string& log, const std::vector<std::string>& env) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  std::string name;
  for (int attempt = 0; attempt < 5 && std::chrono::steady_clock::now() < deadline; ++attempt) {
    const int port = transport == Transport::Tcp ? free_local_port() : free_udp_port();
    const std::vector<std::string> command = args(port);
    name = command[0];
    server.start(command, log, env);
    // Ready once this very process holds the port; ended, it is started again on another.
    if (wait_until([&] { return !server.running() || holds_local_port(server.pid(), port, transport); }) &&
        server.running())
      return port;
  }
  server.stop();
  throw std::runtime_error(name + " did not start on a free port: " + read_file(log));
}
