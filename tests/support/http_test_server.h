#pragma once
#include <string>

#include "support/service_process.h"

// Python's http.server serving a folder on 127.0.0.1; stopped when the object goes.
class HttpTestServer {
 public:
  explicit HttpTestServer(const std::string& folder);
  // True once the server listens on its port.
  bool ready() const { return ready_; }
  int port() const { return port_; }
  std::string url() const;  // "http://127.0.0.1:<port>/"

 private:
  ServiceProcess process_;
  int port_ = 0;
  bool ready_ = false;
};
