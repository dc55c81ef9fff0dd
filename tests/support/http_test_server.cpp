/*
 * Runs Python's http.server for a folder on a free loopback port; ready() tells whether it
 * started, and url() uses the port it got.
 */
#include "support/http_test_server.h"

#include <stdexcept>
#include <vector>

HttpTestServer::HttpTestServer(const std::string& folder) {
  try {
    // The request log would clutter the test output: it goes to /dev/null.
    port_ = start_on_free_port(process_, Transport::Tcp, [&](int port) {
      return std::vector<std::string>{"/usr/bin/python3", "-m",          "http.server",
                                      "--bind",           "127.0.0.1",   "--directory",
                                      folder,             std::to_string(port)};
    });
    ready_ = true;
  } catch (const std::runtime_error&) {
    // A failed start is kept in ready_ rather than thrown, and port_ then stays 0.
    ready_ = false;
  }
}

std::string HttpTestServer::url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}
