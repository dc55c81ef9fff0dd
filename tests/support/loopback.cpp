#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

sockaddr_in loopback_address(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

namespace {

// A socket of that type bound to that port of 127.0.0.1; throws when it cannot be bound.
int bound_socket(int type, int port) {
  int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in a = loopback_address(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    throw std::runtime_error("bind failed");
  }
  return fd;
}

// A port nothing is bound to at the moment of the call.
int free_port(int type) {
  int fd = bound_socket(type, 0);
  int port = port_of(fd);
  ::close(fd);
  return port;
}

}  // namespace

int bound_loopback_socket(int port) { return bound_socket(SOCK_STREAM, port); }

int bound_udp_socket(int port) { return bound_socket(SOCK_DGRAM, port); }

int port_of(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

int free_local_port() { return free_port(SOCK_STREAM); }

int free_udp_port() { return free_port(SOCK_DGRAM); }
