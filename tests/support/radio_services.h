#pragma once
#include <string>
#include <vector>

#include "support/patience.h"
#include "support/service_process.h"

// Hamlib's rigctld with its dummy radio ("-m 1") on 127.0.0.1, started by the constructor
// once it listens on its port, stopped by the destructor.
class LocalRigctld {
 public:
  LocalRigctld();
  int port() const { return port_; }
  // One command on a connection of the test's own ("F 1832500"); rigctld's first reply line.
  std::string command(const std::string& line) const;

 private:
  std::string command_once(const std::string& line) const;
  ServiceProcess process_;
  int port_ = 0;
};

// cwdaemon keying nothing ("-d null -x n") on 127.0.0.1, in the foreground; started by the
// constructor once it is bound to its port, stopped by the destructor.
class LocalCwdaemon {
 public:
  LocalCwdaemon();
  int port() const { return port_; }

 private:
  ServiceProcess process_;
  int port_ = 0;
};

// A UDP socket of the test on 127.0.0.1 that receives what the program sends a keyer.
class UdpListener {
 public:
  UdpListener();
  ~UdpListener();
  UdpListener(const UdpListener&) = delete;
  UdpListener& operator=(const UdpListener&) = delete;
  int port() const { return port_; }
  // The next datagram, or the empty text when none came within timeout_ms.
  std::string next(int timeout_ms = kPatienceMs);
  // Every datagram that has already arrived.
  std::vector<std::string> pending();

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A radio on rigctld's line protocol played by a thread of the test on 127.0.0.1: it answers
// "f" and "m" with 1832500 Hz and CW, anything else with "RPRT 0", and records every request
// other than the polls ("b CQ TEST", "\stop_morse").
class RecordingRigctld {
 public:
  RecordingRigctld();
  ~RecordingRigctld();
  RecordingRigctld(const RecordingRigctld&) = delete;
  RecordingRigctld& operator=(const RecordingRigctld&) = delete;
  int port() const { return port_; }
  std::vector<std::string> requests() const;

 private:
  struct State;
  State* state_;
  int port_ = 0;
};
