#pragma once
#include <string>

#include "model/program_texts.h"

// Small helpers over POSIX sockets with time-outs, so that no call waits for ever.
namespace socket_util {

// A TCP connection to host:port within timeout_ms; -1 and the reason when it fails.
// Each wait also ends as soon as cancel_fd (when >= 0) becomes readable.
int connect_tcp(const std::string& host, int port, int timeout_ms, KeyedText& error,
                int cancel_fd = -1);
// A UDP socket connected to host:port (replies and refusals come back to it); -1 and the
// reason when the host is not an IP address (or "localhost"): no name is looked up, so the
// call never waits.
int connect_udp(const std::string& host, int port, KeyedText& error);
// Waits up to timeout_ms for fd to be readable (or writable).
bool wait_readable(int fd, int timeout_ms, int cancel_fd = -1);
bool wait_writable(int fd, int timeout_ms, int cancel_fd = -1);

}  // namespace socket_util
