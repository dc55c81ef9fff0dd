#pragma once
#include <sys/types.h>

#include <string>

// Python's http.server serving a folder on 127.0.0.1; stopped when the object goes.
class HttpTestServer {
 public:
  explicit HttpTestServer(const std::string& folder);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;
  // True once the server accepts connections.
  bool ready() const { return ready_; }
  int port() const { return port_; }
  std::string url() const;  // "http://127.0.0.1:<port>/"

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool ready_ = false;
};
