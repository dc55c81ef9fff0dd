/*
 * Wraps a connected, non-blocking UDP socket to cwdaemon: send pushes one datagram, replies drains
 * what has arrived, and both record failures in error_.
 */
#include "platform/cwdaemon_link.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/socket_util.h"

namespace {

KeyedText refusal_text(int err) {
  if (err == ECONNREFUSED) return {Txt::MsgKeyerClosed, {}};
  return {Txt::MsgLinkFailed, {std::strerror(err)}};
}

}  // namespace

CwdaemonLink::CwdaemonLink(const std::string& host, int port) {
  fd_ = socket_util::connect_udp(host, port, error_);
}

CwdaemonLink::~CwdaemonLink() {
  if (fd_ >= 0) ::close(fd_);
}

bool CwdaemonLink::send(const std::string& bytes) {
  if (fd_ < 0) return false;
  // A refusal of an earlier datagram is reported by this call: it is tried once more.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
        static_cast<ssize_t>(bytes.size())) {
      return true;
    }
    // Any failed or short send keeps its reason. Only ECONNREFUSED, the late report of an earlier
    // datagram's refusal, earns the second try.
    error_ = refusal_text(errno);
    if (errno != ECONNREFUSED) return false;
  }
  return false;
}

std::vector<std::string> CwdaemonLink::replies() {
  std::vector<std::string> got;
  if (fd_ < 0) return got;
  char buf[512];
  // Reads datagram by datagram until recv reports nothing left or an error. Only a refusal
  // replaces error_, so an empty queue leaves the last failure standing.
  for (;;) {
    ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0) {
      if (errno == ECONNREFUSED) error_ = refusal_text(errno);
      break;
    }
    std::string r(buf, static_cast<std::size_t>(n));
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
    got.push_back(r);
    error_ = {};  // cwdaemon answers: whatever failed before is over
  }
  return got;
}
