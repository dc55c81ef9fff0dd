/*
 * Opens TCP and UDP sockets without ever blocking indefinitely. Every wait goes through poll with
 * a time-out and, when a cancel descriptor is given, ends early as soon as that descriptor becomes
 * readable. connect_tcp resolves the host, then tries each address in turn with a non-blocking
 * connect. connect_udp takes numeric addresses only. Failures return -1 and leave the reason in
 * the KeyedText.
 */
#include "platform/socket_util.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace socket_util {

namespace {

// True only when fd itself reported an event and cancel_fd did not; a time-out, a poll error or a
// readable cancel_fd all give false. With cancel_fd < 0 only the first entry is polled, so
// p[1].revents keeps its initial 0.
bool wait_for(int fd, short events, int timeout_ms, int cancel_fd) {
  pollfd p[2] = {{fd, events, 0}, {cancel_fd, POLLIN, 0}};
  int n;
  do {
    n = ::poll(p, cancel_fd >= 0 ? 2 : 1, timeout_ms);
  } while (n < 0 && errno == EINTR);
  return n > 0 && p[1].revents == 0 && p[0].revents != 0;
}

addrinfo* resolve(const std::string& host, int port, int type, KeyedText& error,
                  bool numeric = false) {
  addrinfo hints{};
  if (numeric) hints.ai_flags = AI_NUMERICHOST;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = type;
  addrinfo* found = nullptr;
  int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) {
    error = {numeric ? Txt::MsgLinkNotAnAddress : Txt::MsgLinkUnknownHost, {host}};
    return nullptr;
  }
  return found;
}

}  // namespace

bool wait_readable(int fd, int timeout_ms, int cancel_fd) {
  return wait_for(fd, POLLIN, timeout_ms, cancel_fd);
}
bool wait_writable(int fd, int timeout_ms, int cancel_fd) {
  return wait_for(fd, POLLOUT, timeout_ms, cancel_fd);
}

int connect_tcp(const std::string& host, int port, int timeout_ms, KeyedText& error,
                int cancel_fd) {
  addrinfo* found = resolve(host, port, SOCK_STREAM, error);
  if (!found) return -1;
  int fd = -1;
  const std::string where = host + ":" + std::to_string(port);
  // Preset for the case where no address answers. A refusal seen at any address replaces it, and
  // success clears it.
  error = {Txt::MsgLinkNoAnswer, {where}};
  for (addrinfo* a = found; a; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
    if (rc != 0 && errno == EINPROGRESS && wait_writable(fd, timeout_ms, cancel_fd)) {
      // The wait also ends on an error event, so SO_ERROR tells whether the connection really
      // succeeded. Copying it into errno lets the refusal test below see a refusal reported during
      // the wait.
      int so_error = 0;
      socklen_t len = sizeof so_error;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &so_error, &len);
      rc = so_error == 0 ? 0 : -1;
      errno = so_error;
    }
    if (rc == 0) break;
    if (errno == ECONNREFUSED) error = {Txt::MsgLinkRefused, {where}};
    ::close(fd);
    fd = -1;
  }
  ::freeaddrinfo(found);
  // A resolve failure has already returned with its own reason.
  if (fd >= 0) error = {};
  return fd;
}

int connect_udp(const std::string& host, int port, KeyedText& error) {
  // No name lookup: it could wait for a name server on the caller's thread.
  addrinfo* found =
      resolve(host == "localhost" ? "127.0.0.1" : host, port, SOCK_DGRAM, error, true);
  if (!found) return -1;
  int fd = ::socket(found->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    found->ai_protocol);
  if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
    error = {Txt::MsgLinkFailed, {std::strerror(errno)}};
    ::close(fd);
    fd = -1;
  }
  ::freeaddrinfo(found);
  return fd;
}

}  // namespace socket_util
