#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct RadioSettings;
struct Session;

// The keyer's messages and cwdaemon's UDP protocol: plain text is keyed, ESC and a letter
// is a command.
namespace cw_protocol {

inline constexpr int kMinWpm = 5;
inline constexpr int kMaxWpm = 60;
inline constexpr int kWpmStep = 2;
inline constexpr int kMessages = 8;

// The messages of F1 to F8 fitted to the exchange: CQ, exchange, TU, own call, his call,
// QRZ?, AGN?, exchange again.
const std::array<std::string, kMessages>& default_messages();

// The placeholders a message may hold, and what each becomes when sent.
//   $MYCALL own call   $CALL call in the entry row   $NAME own first name
//   $CLUB own club     $NR own club number           $QSONR the contact's number
std::string expand(std::string_view message, const Session& s);
// The text cwdaemon can key: accents dropped, upper case, only letters, digits, spaces and / ? = . , and
// no run of spaces; cwdaemon's own command characters (+ - ~ ^ *) never reach it.
std::string keyable(std::string_view text);

// cwdaemon's requests.
std::string speed_request(int wpm);          // ESC '2' wpm
std::string stop_request();                  // ESC '0'
std::string echo_request(std::string_view tag);  // ESC 'h' tag: echoed back once keyed

// The speed after Page Up (+2) or Page Down (-2), within the keyer's limits.
int stepped_wpm(int wpm, int steps);
// "CW 24 wpm" for the status line; empty without a keyer.
std::string speed_status_text(const RadioSettings& r);

}  // namespace cw_protocol

// The settings are usable: an error text for the operator in the interface language
// ("port 0", "vitesse 500"), or the empty text.
struct LanguageTexts;
std::string check_radio_settings(const RadioSettings& r, const LanguageTexts& texts);
// Keying is configured: through cwdaemon, or through rigctld when only the radio is on.
bool keying_configured(const RadioSettings& r);

// What Enter sends when "Enter sends" is on: the F-key index (0-based) of the message, or
// nothing. Enter on the call moved on along the same row: the exchange; Enter completed the
// contact (a new entry row appeared): TU.
struct EnterMoment {
  int col, row, rows;
};
std::optional<int> message_after_enter(const EnterMoment& before, const EnterMoment& after);
