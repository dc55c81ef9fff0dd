/*
 * Reads rigctld's reply lines and builds its requests; each reply parser trims white space first
 * and refuses anything that is not plainly a value. The functions after the namespace turn the
 * session's radio state into the status text and the band alert. They also keep each contact's
 * frequency in a map keyed by day, time and call.
 */
#include "radio/rig_protocol.h"

#include <cctype>

#include "session/session.h"

namespace rig_protocol {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

constexpr long long kHighestHz = 1'000'000'000'000LL;

}  // namespace

std::optional<long long> frequency(std::string_view line) {
  line = trimmed(line);
  long long hz = 0;
  std::size_t i = 0;
  // Refusing a value above kHighestHz as soon as it appears keeps hz * 10 + 9 far inside long
  // long.
  for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
    hz = hz * 10 + (line[i] - '0');
    if (hz > kHighestHz) return std::nullopt;
  }
  if (i == 0) return std::nullopt;
  // Digits after the point are dropped, not rounded: "1832500.9" gives 1832500. "RPRT -1" and "-5"
  // stop at i == 0, "12abc" is refused here, and "000" parses to 0 and is refused below.
  if (i < line.size()) {  // only a decimal part of digits may follow
    if (line[i] != '.') return std::nullopt;
    for (++i; i < line.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(line[i]))) return std::nullopt;
  }
  if (hz <= 0) return std::nullopt;
  return hz;
}

std::optional<std::string> mode(std::string_view line) {
  line = trimmed(line);
  // The RPRT test matters for a bare "RPRT", which would otherwise pass the upper-case check.
  if (line.empty() || line.size() > 16 || line.rfind("RPRT", 0) == 0) return std::nullopt;
  for (char c : line)
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
      return std::nullopt;
  return std::string(line);
}

bool success(std::string_view line) { return trimmed(line) == "RPRT 0"; }

std::string send_morse(std::string_view text) {
  std::string r = "b ";
  for (char c : text)
    if (c != '\n' && c != '\r') r += c;  // one request, one line
  return r + "\n";
}

std::string khz_text(long long hz) {
  // Rounds to the nearest 100 Hz: 1832549 gives 18325 tenths, "1832.5"; 1832550 gives 18326
  // tenths, "1832.6".
  const long long tenths = (hz + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

bool off_contest(long long hz, std::string_view mode) {
  // The band limits are inclusive. An empty mode, not yet known, never raises the alert by itself.
  return hz < kBandLowHz || hz > kBandHighHz || (!mode.empty() && mode != "CW");
}

}  // namespace rig_protocol

std::string qrg_status_text(const Session& s) {
  const RadioState& r = s.radio;
  if (!r.settings.rig_on) return "QRG : 160z";
  if (!r.connected) return s.textes.text(Txt::RadioNotConnected);
  if (r.hz <= 0) return "QRG : ?";
  return "QRG : " + rig_protocol::khz_text(r.hz) + (r.mode.empty() ? "" : " " + r.mode);
}

bool qrg_alert(const Session& s) {
  const RadioState& r = s.radio;
  return r.settings.rig_on && r.connected && r.hz > 0 && rig_protocol::off_contest(r.hz, r.mode);
}

std::string contact_key(const Session& s, int row) {
  const QsoTable& g = s.Grille;
  return g.cell(QsoTable::Day, row) + "|" + g.cell(QsoTable::Time, row) + "|" +
         g.cell(QsoTable::Call, row);
}

void note_contact_frequency(Session& s, int row) {
  RadioState& r = s.radio;
  if (!r.settings.rig_on || !r.connected || r.hz <= 0) return;
  // A second contact with the same day, time and call shares the key and overwrites the frequency.
  r.contact_hz[contact_key(s, row)] = r.hz;
}

long long contact_frequency(const Session& s, int row) {
  auto it = s.radio.contact_hz.find(contact_key(s, row));
  return it == s.radio.contact_hz.end() ? 0 : it->second;
}
