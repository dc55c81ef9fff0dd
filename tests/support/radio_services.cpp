/*
 * Test doubles for the radio and keyer links. LocalRigctld and LocalCwdaemon run rigctld and
 * cwdaemon as child processes on free loopback ports, UdpListener catches datagrams sent to a
 * keyer, and RecordingRigctld plays a radio on a thread of its own. receive() is the single
 * poll-and-recv they all read through. RecordingRigctld's thread shares State with its owner, and
 * a byte written to stop_pipe wakes the thread's poll so the destructor can join it before freeing
 * State.
 */
#include "support/radio_services.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/loopback.h"

namespace {

// One recv of at most 1024 bytes after waiting up to timeout_ms. A timeout, an error or a closed
// peer all give the empty string, which callers take as nothing arrived.
std::string receive(int fd, int timeout_ms) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, timeout_ms) <= 0) return {};
  char buf[1024];
  ssize_t n = ::recv(fd, buf, sizeof buf, 0);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

LocalRigctld::LocalRigctld() {
  port_ = start_on_free_port(process_, Transport::Tcp, [](int port) {
    return std::vector<std::string>{"/usr/bin/rigctld", "-m", "1", "-T", "127.0.0.1", "-t",
                                    std::to_string(port)};
  });
}

// A loaded machine may keep rigctld from answering for seconds: wait long, it costs nothing
// when the reply comes at once. Busy with the program's own polling, rigctld may also drop
// a new connection unanswered: the command is then sent again.
std::string LocalRigctld::command(const std::string& line) const {
  std::string reply;
  // At most five tries, 200 ms apart, and only while the reply is empty; each try may itself wait
  // up to kPatienceMs for data.
  for (int attempt = 0; attempt < 5 && reply.empty(); ++attempt) {
    if (attempt > 0) ::usleep(200 * 1000);
    reply = command_once(line);
  }
  return reply;
}

std::string LocalRigctld::command_once(const std::string& line) const {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = loopback_address(port_);
  std::string reply;
  // A failed connect leaves the reply empty, which command() then retries.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    const std::string request = line + "\n";
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) > 0) {
      // Reads until a newline arrives; for a multi-line reply only the text before the first
      // newline is returned.
      while (reply.find('\n') == std::string::npos) {
        std::string part = receive(fd, kPatienceMs);
        if (part.empty()) break;
        reply += part;
      }
    }
  }
  ::close(fd);
  return reply.substr(0, reply.find('\n'));
}

LocalCwdaemon::LocalCwdaemon() {
  port_ = start_on_free_port(process_, Transport::Udp, [](int port) {
    return std::vector<std::string>{"/usr/sbin/cwdaemon", "-n", "-d", "null", "-x", "n", "-p",
                                    std::to_string(port)};
  });
}

// port_ is initialised from fd_, which works only because fd_ is declared first in the class.
UdpListener::UdpListener() : fd_(bound_udp_socket(0)), port_(port_of(fd_)) {}

UdpListener::~UdpListener() { ::close(fd_); }

std::string UdpListener::next(int timeout_ms) { return receive(fd_, timeout_ms); }

std::vector<std::string> UdpListener::pending() {
  std::vector<std::string> got;
  // A zero timeout drains what has already arrived and stops at the first empty read.
  for (std::string d = receive(fd_, 0); !d.empty(); d = receive(fd_, 0)) got.push_back(d);
  return got;
}

struct RecordingRigctld::State {
  int listen_fd = -1;
  int stop_pipe[2] = {-1, -1};
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  std::thread thread;

  void serve() {
    pollfd p[2] = {{listen_fd, POLLIN, 0}, {stop_pipe[0], POLLIN, 0}};
    // Waits up to kPatienceMs for one connection or for stop; only a single connection is ever
    // served.
    if (::poll(p, 2, kPatienceMs) <= 0 || p[1].revents) return;
    int fd = ::accept(listen_fd, nullptr, nullptr);
    if (fd < 0) return;
    std::string buffer;
    for (;;) {
      pollfd q[2] = {{fd, POLLIN, 0}, {stop_pipe[0], POLLIN, 0}};
      if (::poll(q, 2, kPatienceMs) <= 0 || q[1].revents) break;
      char chunk[256];
      ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      buffer.append(chunk, static_cast<std::size_t>(n));
      // A partial line stays in buffer until a later recv completes it.
      for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        std::string reply = "RPRT 0\n";
        // The polls "f" and "m" get fixed answers ("m" gets two lines) and are not recorded.
        if (line == "f")
          reply = "1832500\n";
        else if (line == "m")
          reply = "CW\n500\n";
        else {
          // Locked because requests() copies the vector from the test's thread.
          std::lock_guard lock(mutex);
          requests.push_back(line);
        }
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    }
    ::close(fd);
  }
};

RecordingRigctld::RecordingRigctld() : state_(new State) {
  state_->listen_fd = bound_loopback_socket(0);
  ::listen(state_->listen_fd, 1);
  port_ = port_of(state_->listen_fd);
  // The pipe exists before the thread starts, so serve always polls a valid descriptor.
  if (::pipe(state_->stop_pipe) != 0) throw std::runtime_error("pipe failed");
  state_->thread = std::thread([s = state_] { s->serve(); });
}

RecordingRigctld::~RecordingRigctld() {
  const char stop = 1;
  // One byte makes stop_pipe[0] readable, which ends whichever poll the thread is waiting in; the
  // descriptors are closed only after the join.
  [[maybe_unused]] ssize_t n = ::write(state_->stop_pipe[1], &stop, 1);
  state_->thread.join();
  ::close(state_->listen_fd);
  ::close(state_->stop_pipe[0]);
  ::close(state_->stop_pipe[1]);
  delete state_;
}

std::vector<std::string> RecordingRigctld::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}
