/*
 * Moves the rig and CW keyer settings between the settings file and a RadioSettings record.
 * Reading starts from a default-built record, so each missing key takes that record's value. An
 * empty message key F1 onward takes the protocol's default message. Writing stores flags as "1" or
 * "0" and numbers as decimal text under the same sections and keys that reading uses.
 */
#include "config/radio_settings.h"

#include <string>

#include "model/radio_state.h"
#include "radio/cw_protocol.h"

namespace {

int ranged(const ini_file::Ini& ini, const char* section, const char* key, int fallback, int low,
           int high) {
  int v = ini_file::integer(ini, section, key, fallback);
  // A number outside [low, high] gives the fallback too, so a port of 70000 reads as the default
  // port.
  return v >= low && v <= high ? v : fallback;
}

// Message index 0 is key F1, index 1 is F2.
std::string message_key(int n) { return "F" + std::to_string(n + 1); }

}  // namespace

void read_radio_settings(const ini_file::Ini& ini, RadioSettings& r) {
  const RadioSettings d;
  // Only the value 1 turns a flag on; 2, or text that is not a number, reads as off.
  r.rig_on = ini_file::integer(ini, "Radio", "Actif", 0) == 1;
  r.rig_host = ini_file::text(ini, "Radio", "Hote", d.rig_host.c_str());
  r.rig_port = ranged(ini, "Radio", "Port", d.rig_port, 1, 65535);
  r.cw_on = ini_file::integer(ini, "CW", "Actif", 0) == 1;
  r.cw_host = ini_file::text(ini, "CW", "Hote", d.cw_host.c_str());
  r.cw_port = ranged(ini, "CW", "Port", d.cw_port, 1, 65535);
  r.wpm = ranged(ini, "CW", "Vitesse", d.wpm, cw_protocol::kMinWpm, cw_protocol::kMaxWpm);
  r.enter_sends = ini_file::integer(ini, "CW", "EntreeEnvoie", 0) == 1;
  for (int n = 0; n < cw_protocol::kMessages; ++n) {
    std::string m = ini_file::text(ini, "CW", message_key(n).c_str(), "");
    r.messages[n] = m.empty() ? cw_protocol::default_messages()[n] : m;
  }
}

void write_radio_settings(ini_file::Ini& ini, const RadioSettings& r) {
  auto put = [&ini](const char* section, const std::string& key, const std::string& value) {
    ini.SetValue(section, key.c_str(), value.c_str());
  };
  put("Radio", "Actif", r.rig_on ? "1" : "0");
  put("Radio", "Hote", r.rig_host);
  put("Radio", "Port", std::to_string(r.rig_port));
  put("CW", "Actif", r.cw_on ? "1" : "0");
  put("CW", "Hote", r.cw_host);
  put("CW", "Port", std::to_string(r.cw_port));
  put("CW", "Vitesse", std::to_string(r.wpm));
  put("CW", "EntreeEnvoie", r.enter_sends ? "1" : "0");
  for (int n = 0; n < cw_protocol::kMessages; ++n) put("CW", message_key(n), r.messages[n]);
}
