#pragma once
#include <array>
#include <map>
#include <string>

// How the program reaches the radio (rigctld, TCP) and the keyer (cwdaemon, UDP), as the
// settings file keeps it. Both are off by default: the program then behaves as without them.
struct RadioSettings {
  bool rig_on = false;
  std::string rig_host = "127.0.0.1";
  int rig_port = 4532;
  bool cw_on = false;
  std::string cw_host = "127.0.0.1";
  int cw_port = 6789;
  int wpm = 24;
  std::array<std::string, 8> messages;  // F1 to F8; filled with the defaults when read
  bool enter_sends = false;
  friend bool operator==(const RadioSettings&, const RadioSettings&) = default;
};

// What the program knows of the radio, and the frequency each contact was logged on.
struct RadioState {
  RadioSettings settings;
  bool connected = false;
  long long hz = 0;  // 0: unknown
  std::string mode;
  // Frequency in Hz by the contact's day, time and call (see contact_key in radio/).
  std::map<std::string, long long> contact_hz;
};
