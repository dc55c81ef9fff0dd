#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/service_process.h"
#include "support/temp_dir.h"

// Debian's screen reader, Orca, on a display and a D-Bus session of the test's own, with a
// home and settings of its own: it speaks to a speech-dispatcher of its own whose voice is
// the dummy module on a silent sound device, and writes what it says in its debug log
// ("SPEECH OUTPUT: '...'"). The constructor returns once Orca has said that it runs, or when
// that did not come within the test's patience; error() then says why. Both end with the
// object. (Never "orca --replace": that ends every Orca of the user.)
class OrcaScreenReader {
 public:
  // session: "DISPLAY=..." and "DBUS_SESSION_BUS_ADDRESS=..." of the test's own.
  explicit OrcaScreenReader(const std::vector<std::string>& session);
  ~OrcaScreenReader();
  const std::string& error() const { return error_; }
  // The session's entries and Orca's home, for the program Orca is to read.
  const std::vector<std::string>& environment() const { return env_; }
  // Orca's debug log.
  std::string debugLog() const { return home_.file("orca-debug.log"); }

 private:
  TempDir home_;
  std::vector<std::string> env_;
  std::string error_;
  ServiceProcess speech_;
  ServiceProcess orca_;
};

// The sentences of Orca's debug log, in the order Orca said them, read as the log grows: each
// read takes only what was added since the last one, so that polling it often does not keep
// the program Orca questions from answering.
class OrcaSpeech {
 public:
  explicit OrcaSpeech(std::string debug_log) : log_(std::move(debug_log)) {}
  // Every sentence so far.
  const std::vector<std::string>& lines();

 private:
  std::string log_;
  std::uintmax_t offset_ = 0;
  std::string partial_;  // the start of a line Orca is still writing
  std::vector<std::string> lines_;
};
