/*
 * Builds what is sent to the keyer: F-key messages with their placeholders filled from the
 * session, text reduced to what cwdaemon can key, and cwdaemon's ESC-prefixed requests. At each
 * '$', expand takes the first placeholder whose name matches, so the table's order decides which
 * name wins. Outside the namespace sit the settings check, keying_configured and the choice of
 * message after Enter.
 */
#include "radio/cw_protocol.h"

#include <algorithm>
#include <cctype>

#include "model/field_text.h"
#include "session/session.h"

namespace cw_protocol {

namespace {

constexpr char kEsc = '\x1B';

struct Placeholder {
  std::string_view name;
  std::string (*value)(const Session&);
};

// Longest first: "$CALL" must not eat the start of "$CALLSIGN"-like names, nor "$NR" of
// "$NRQ"; "$MYCALL" and "$QSONR" are checked before "$CALL" and "$NR".
const Placeholder kPlaceholders[] = {
    {"$MYCALL", [](const Session& s) { return s.station.indicatif; }},
    {"$QSONR",
     [](const Session& s) { return s.Grille.cell(QsoTable::QsoNr, s.Grille.lastRow()); }},
    {"$CALL", [](const Session& s) { return s.Grille.cell(QsoTable::Call, s.Grille.lastRow()); }},
    {"$NAME", [](const Session& s) { return s.station.prenom; }},
    {"$CLUB", [](const Session& s) { return s.station.club; }},
    {"$NR", [](const Session& s) { return s.station.nr_club; }},
};

}  // namespace

const std::array<std::string, kMessages>& default_messages() {
  static const std::array<std::string, kMessages> m{
      "CQ TEST $MYCALL $MYCALL TEST", "$CALL 599 $NAME $CLUB $NR", "TU $MYCALL", "$MYCALL",
      "$CALL",                        "QRZ?",                      "AGN?",       "599 $NAME $CLUB $NR"};
  return m;
}

// Scans once, left to right, and does not scan inserted values again. Any other byte is copied,
// including a '$' that matches no name. With F5ABC in the last row's Call cell, "$CALL 599" gives
// "F5ABC 599", and "$X" stays "$X".
std::string expand(std::string_view message, const Session& s) {
  std::string out;
  for (std::size_t i = 0; i < message.size();) {
    bool replaced = false;
    if (message[i] == '$') {
      for (const Placeholder& p : kPlaceholders) {
        if (message.compare(i, p.name.size(), p.name) == 0) {
          out += p.value(s);
          i += p.name.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += message[i++];
  }
  return out;
}

// Upper-cases the text, drops what is not allowed and turns each run of white space into one
// blank, none at either end: "  cq+de  f5abc " becomes "CQDE F5ABC".
std::string keyable(std::string_view typed) {
  const std::string text = field_text::plain_ascii(typed);  // "Jérôme" is keyed "JEROME"
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    char k = static_cast<char>(std::toupper(u));
    // The u < 128 test keeps bytes above ASCII out even where the locale calls them alphanumeric.
    bool kept = (u < 128 && std::isalnum(u)) || k == '/' || k == '?' || k == '=' || k == '.' ||
                k == ',';
    if (kept) {
      out += k;
    } else if (std::isspace(u) && !out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string speed_request(int wpm) { return std::string{kEsc, '2'} + std::to_string(wpm); }
std::string stop_request() { return std::string{kEsc, '0'}; }
std::string echo_request(std::string_view tag) { return std::string{kEsc, 'h'} + std::string(tag); }

// Each step is kWpmStep: 59 up one step gives 61, clamped to 60; 6 down one step gives 4, clamped
// to 5.
int stepped_wpm(int wpm, int steps) {
  return std::clamp(wpm + steps * kWpmStep, kMinWpm, kMaxWpm);
}

std::string speed_status_text(const RadioSettings& r) {
  if (!keying_configured(r)) return {};
  return "CW " + std::to_string(r.wpm) + " wpm";
}

}  // namespace cw_protocol

namespace {

bool bad_port(int port) { return port < 1 || port > 65535; }

bool text_is_blank(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

// Only the first failure is reported. Host and port are checked only for a device that is on, but
// the speed is always checked. An empty host counts as blank.
std::string check_radio_settings(const RadioSettings& r, const LanguageTexts& texts) {
  if (r.rig_on && text_is_blank(r.rig_host)) return texts.text(Txt::MsgRadioNoHost);
  if (r.rig_on && bad_port(r.rig_port))
    return texts.text(Txt::MsgRadioBadPort, {std::to_string(r.rig_port)});
  if (r.cw_on && text_is_blank(r.cw_host)) return texts.text(Txt::MsgKeyerNoHost);
  if (r.cw_on && bad_port(r.cw_port))
    return texts.text(Txt::MsgKeyerBadPort, {std::to_string(r.cw_port)});
  if (r.wpm < cw_protocol::kMinWpm || r.wpm > cw_protocol::kMaxWpm)
    return texts.text(Txt::MsgKeyerBadSpeed,
                      {std::to_string(r.wpm), std::to_string(cw_protocol::kMinWpm),
                       std::to_string(cw_protocol::kMaxWpm)});
  return {};
}

bool keying_configured(const RadioSettings& r) { return r.cw_on || r.rig_on; }

// Completion is tested first: if the row count grew and the cursor left its row, the result is 2
// (F3, TU). Otherwise, moving off the Call column along the same row gives 1 (F2, the exchange).
// Any other move sends nothing.
std::optional<int> message_after_enter(const EnterMoment& before, const EnterMoment& after) {
  if (after.rows > before.rows && after.row != before.row) return 2;  // TU
  if (before.col == QsoTable::Call && after.row == before.row && after.col != QsoTable::Call)
    return 1;  // the exchange
  return std::nullopt;
}
