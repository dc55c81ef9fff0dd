#pragma once
#include <sys/types.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

// A program a test starts beside it (a server, a window manager), ended with the object:
// SIGTERM, then waited for; ended as well when the test process ends in any other way.
class ServiceProcess {
 public:
  ServiceProcess() = default;
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Starts args[0] (a full path) with its output in the log file, the environment of the test
  // with the entries of env ("NAME=value") in place of its own, and, when fd3 >= 0, that
  // descriptor of the test as its descriptor 3. Throws when it cannot be started.
  void start(std::vector<std::string> args, const std::string& log = "/dev/null",
             const std::vector<std::string>& env = {}, int fd3 = -1);
  // False once the program has ended.
  bool running();
  // Ends the process with the signal (SIGTERM: it may end cleanly), and kills it if it has not
  // ended within the test's patience.
  void stop(int signal = SIGTERM);
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

enum class Transport { Tcp, Udp };

// True when that process itself has a socket on that port of 127.0.0.1: listening (TCP) or
// bound (UDP). Another program on the port does not count.
bool holds_local_port(pid_t pid, int port, Transport transport);

// Starts a server on a free port of 127.0.0.1 and returns that port once the server holds it.
// A port is free only until someone takes it: when the server ends at its start (another
// program took the port in between), it is started again on another. Throws with the log's
// text when it neither holds its port nor ends within the test's patience.
int start_on_free_port(ServiceProcess& server, Transport transport,
                       const std::function<std::vector<std::string>(int port)>& args,
                       const std::string& log = "/dev/null",
                       const std::vector<std::string>& env = {});
