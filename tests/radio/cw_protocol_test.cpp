/*
 * Checks the CW side of the radio code: message texts are expanded from the station settings and
 * the log grid, then reduced to what a keyer can send. It also covers the keyer daemon requests as
 * byte strings, speed steps kept within limits, radio settings checked and written to an ini file
 * and read back, and which message Enter in the grid sends. The fixture fills the station fields
 * and row 2 of a three-row grid, and the expected texts read that row as the contact being
 * entered.
 */
#include "radio/cw_protocol.h"

#include <gtest/gtest.h>

#include "config/ini_file.h"
#include "config/radio_settings.h"
#include "support/session_test.h"

namespace {

struct CwMessages : SessionTest {
  void SetUp() override {
    s.station.indicatif = "F6XXX";
    s.station.prenom = "Jean";
    s.station.club = "ABCD";
    s.station.nr_club = "123";
    // Rows 0 and 1 stay empty, so a placeholder that read the wrong row would give an empty text
    // instead of the call or number.
    s.Grille.setRowCount(3);
    s.Grille.setCell(QsoTable::QsoNr, 2, "2");
    s.Grille.setCell(QsoTable::Call, 2, "G3YYY");
  }
};

// Each message goes through expand, then keyable. Adjacent placeholders need no separator, so
// "$NR$NAME" gives the club number straight followed by the name in capitals. Lower case is
// raised, signs a keyer cannot send are dropped and runs of blanks shrink to one, so "tu  +-~^*
// ee" ends as "TU EE". Bytes outside ASCII come out as plain capitals.
TEST_F(CwMessages, PlaceholdersTakeTheStationAndTheEntryRow) {
  struct Case {
    const char* message;
    const char* sent;
  } cases[] = {
      {"CQ TEST $MYCALL $MYCALL TEST", "CQ TEST F6XXX F6XXX TEST"},
      {"$CALL 599 $NAME $CLUB $NR", "G3YYY 599 JEAN ABCD 123"},
      {"NR $QSONR", "NR 2"},
      {"$CALL?", "G3YYY?"},
      {"$NR$NAME", "123JEAN"},
      {"$ALL $ 5$", "ALL 5"},  // an unknown name is text; "$" is not keyable
      {"tu  +-~^* ee", "TU EE"},
      {"J\xE9r\xF4me", "JEROME"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cw_protocol::keyable(cw_protocol::expand(c.message, s)), c.sent) << c.message;
}

// The six defaults, in order, are the CQ, the exchange, the thank-you with the own call, the own
// call alone, the other call and a QRZ request. They use the same placeholders, so they follow the
// station settings and the entry row.
TEST_F(CwMessages, DefaultsFitTheExchange) {
  const auto& m = cw_protocol::default_messages();
  auto sent = [&](int n) { return cw_protocol::keyable(cw_protocol::expand(m[n], s)); };
  EXPECT_EQ(sent(0), "CQ TEST F6XXX F6XXX TEST");
  EXPECT_EQ(sent(1), "G3YYY 599 JEAN ABCD 123");
  EXPECT_EQ(sent(2), "TU F6XXX");
  EXPECT_EQ(sent(3), "F6XXX");
  EXPECT_EQ(sent(4), "G3YYY");
  EXPECT_EQ(sent(5), "QRZ?");
}

// Each request is the escape byte, a one-character command and its argument: speed 26 is command 2
// with "26", stop is a lone 0, and echo is h followed by the text.
TEST(CwProtocol, CwdaemonRequestBytes) {
  EXPECT_EQ(cw_protocol::speed_request(26), std::string("\x1b" "226"));
  EXPECT_EQ(cw_protocol::stop_request(), std::string("\x1b" "0"));
  EXPECT_EQ(cw_protocol::echo_request("F1"), std::string("\x1b" "hF1"));
}

// One step is 2 wpm (24 up one gives 26), and the result is clamped to 5..60, so 59 up one gives
// 60 and 6 down one gives 5, not 4.
TEST(CwProtocol, SpeedStepsStayWithinTheKeyerLimits) {
  struct Case {
    int wpm, steps, after;
  } cases[] = {{24, 1, 26}, {24, -1, 22}, {60, 1, 60}, {59, 1, 60}, {5, -1, 5}, {6, -1, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(cw_protocol::stepped_wpm(c.wpm, c.steps), c.after) << c.wpm << " " << c.steps;
}

// An empty string from check_radio_settings means accepted; otherwise its text starts with the
// service and the bad value. The radio port and host are only checked with the radio on, a host of
// one blank counts as empty, and a CW port of 70000 and speeds of 4 or 500 are refused.
TEST(CwProtocol, AbsurdSettingsAreNamed) {
  struct Case {
    void (*change)(RadioSettings&);
    const char* error;  // the start of the message; empty: accepted
  } cases[] = {
      {[](RadioSettings&) {}, ""},
      {[](RadioSettings& r) { r.rig_port = 0; }, ""},  // the radio is off: not checked
      {[](RadioSettings& r) { r.rig_on = true, r.rig_port = 0; }, "Radio : port 0"},
      {[](RadioSettings& r) { r.rig_on = true, r.rig_host = " "; }, "Radio : adresse vide"},
      {[](RadioSettings& r) { r.cw_on = true, r.cw_port = 70000; }, "CW : port 70000"},
      {[](RadioSettings& r) { r.wpm = 500; }, "CW : vitesse 500"},
      {[](RadioSettings& r) { r.wpm = 4; }, "CW : vitesse 4"},
  };
  for (const Case& c : cases) {
    RadioSettings r;
    c.change(r);
    const std::string error = check_radio_settings(r, LanguageTexts{});
    // This compares only the start of the message, so the next check is needed to tell an accepted
    // setting (empty text) from a refused one whose expected prefix would then be empty too.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    EXPECT_EQ(error.empty(), std::string(c.error).empty()) << error;
  }
}

// Each case gives the cursor before and after Enter as column, row and a last number. The exchange
// follows when Enter leaves the call for the name on the same row. The thank-you follows when the
// cursor goes from the club number to the call of the next row, the last number going from 6 to 7.
// Nothing is sent when the cursor stays, moves on inside the row or is on an older row.
TEST(CwProtocol, WhatEnterSends) {
  struct Case {
    EnterMoment before, after;
    int message;  // -1: nothing
  } cases[] = {
      {{QsoTable::Call, 5, 6}, {QsoTable::Name, 5, 6}, 1},  // call entered: exchange
      {{QsoTable::ClubNr, 5, 6}, {QsoTable::Call, 6, 7}, 2},  // contact logged: TU
      {{QsoTable::Name, 5, 6}, {QsoTable::Club, 5, 6}, -1},
      {{QsoTable::Call, 5, 6}, {QsoTable::Call, 5, 6}, -1},  // refused call
      {{QsoTable::Call, 2, 6}, {QsoTable::Call, 3, 6}, -1},  // older contact edited
  };
  for (const Case& c : cases)
    EXPECT_EQ(message_after_enter(c.before, c.after).value_or(-1), c.message)
        << c.before.col << "," << c.before.row;
}

TEST(RadioSettingsFile, RoundTripAndBadValues) {
  RadioSettings r;
  r.rig_on = true;
  r.rig_host = "radio.local";
  r.rig_port = 4533;
  r.cw_on = true;
  r.cw_port = 6790;
  r.wpm = 32;
  r.enter_sends = true;
  r.messages = cw_protocol::default_messages();
  r.messages[0] = "CQ $MYCALL";
  ini_file::Ini ini;
  write_radio_settings(ini, r);
  RadioSettings back;
  read_radio_settings(ini, back);
  EXPECT_EQ(back, r);

  // Absurd values in an edited file take their defaults; an empty message its default.
  ini.SetValue("CW", "Vitesse", "500");
  ini.SetValue("CW", "Port", "0");
  ini.SetValue("Radio", "Port", "abc");
  ini.SetValue("CW", "F3", "");
  read_radio_settings(ini, back);
  const RadioSettings d;
  EXPECT_EQ(back.wpm, d.wpm);
  EXPECT_EQ(back.cw_port, d.cw_port);
  EXPECT_EQ(back.rig_port, d.rig_port);
  EXPECT_EQ(back.messages[2], cw_protocol::default_messages()[2]);

  // A file without the sections: both services off, the default messages.
  ini_file::Ini empty;
  RadioSettings none;
  read_radio_settings(empty, none);
  // A file lacking the sections leaves the radio, the keyer and the Enter option all off.
  EXPECT_FALSE(none.rig_on || none.cw_on || none.enter_sends);
  EXPECT_EQ(none.messages, cw_protocol::default_messages());
}

}  // namespace
