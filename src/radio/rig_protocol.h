#pragma once
#include <optional>
#include <string>
#include <string_view>

struct Session;

// rigctld's default (line) protocol: one command a line, one value a line in reply, or
// "RPRT n" for an error.
namespace rig_protocol {

inline constexpr const char* kGetFrequency = "f\n";
inline constexpr const char* kGetMode = "m\n";
// The band the contest is worked on, in Hz.
inline constexpr long long kBandLowHz = 1'810'000;
inline constexpr long long kBandHighHz = 2'000'000;

// The frequency in Hz of a reply line to "f" ("1832500", or "1832500.000000"); nothing for an
// error report, garbage, or a frequency no radio has (0, negative, beyond 1 THz).
std::optional<long long> frequency(std::string_view line);
// The mode of the first reply line to "m" ("CW", "USB", "PKTLSB"); nothing for an error
// report or garbage.
std::optional<std::string> mode(std::string_view line);
// True when a reply line is rigctld's report of success ("RPRT 0").
bool success(std::string_view line);
// The request that makes the radio key text in Morse ("b TEXT\n").
std::string send_morse(std::string_view text);

// "1832.5": the frequency in kHz with one decimal.
std::string khz_text(long long hz);
// The frequency is out of the contest band or the mode is not CW.
bool off_contest(long long hz, std::string_view mode);

}  // namespace rig_protocol

// The status line's radio part: "QRG : 160z" without a radio, "QRG : 1832.5" with one,
// "Radio: non connectée" while rigctld does not answer.
std::string qrg_status_text(const Session& s);
// The radio part deserves red: a known frequency out of the band, or a mode other than CW.
bool qrg_alert(const Session& s);

// The key by which a contact's frequency is kept: its day, time and call as the grid shows
// them, so that the frequency follows the contact when rows are inserted or removed.
std::string contact_key(const Session& s, int row);
// The contact of that row was logged now: it keeps the radio's frequency when known.
void note_contact_frequency(Session& s, int row);
// The frequency the contact of that row was logged on, 0 when unknown.
long long contact_frequency(const Session& s, int row);
