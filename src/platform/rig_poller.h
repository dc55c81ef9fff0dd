#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "model/program_texts.h"

// What the last poll of the radio found.
struct RigReading {
  bool connected = false;
  long long hz = 0;
  std::string mode;
  KeyedText error;  // why the radio is not connected; empty while it is
  bool trying = false;  // the first try has not ended yet
};

// Asks rigctld for the radio's frequency and mode about twice a second on a thread of its
// own, so that a dead or slow rigctld never holds up the caller. A lost connection is made
// again quietly. Morse to key goes through the same connection.
class RigPoller {
 public:
  RigPoller(std::string host, int port,
            std::chrono::milliseconds period = std::chrono::milliseconds(500));
  ~RigPoller();  // stops the thread within a reply's time-out
  RigPoller(const RigPoller&) = delete;
  RigPoller& operator=(const RigPoller&) = delete;

  RigReading reading() const;
  // Queued: keyed by the radio after the poll under way.
  void sendMorse(const std::string& text);
  void stopMorse();

 private:
  void run();
  bool connectOnce(KeyedText& error);
  void disconnect();
  bool request(const std::string& line, std::string& reply);
  bool readLine(std::string& line);
  bool pollOnce(KeyedText& error);
  bool waitFor(std::chrono::milliseconds d);  // false when stopping

  const std::string host_;
  const int port_;
  const std::chrono::milliseconds period_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  RigReading reading_;
  std::deque<std::string> outgoing_;
  int fd_ = -1;
  int cancel_[2] = {-1, -1};  // a pipe written once on stopping: no wait outlasts it
  std::string buffer_;
  std::thread thread_;
};
