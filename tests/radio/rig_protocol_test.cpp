/*
 * Checks the parsing of the radio-control replies for frequency and mode, the kilohertz text, the
 * rule for being off the contest band or mode, and the one-line send-Morse command. It also covers
 * how the session status and each logged contact use the radio's frequency. The two parsers return
 * an empty optional for a refused reply, which the tests read as 0 or an empty text.
 */
#include "radio/rig_protocol.h"

#include <gtest/gtest.h>

#include "support/session_test.h"

namespace {

// A frequency is accepted with a trailing line break, a zero decimal part or blanks around it. An
// error reply, an empty line, zero, a negative value, stray letters, a fraction with units and a
// number of this length are refused.
TEST(RigProtocol, FrequencyReplies) {
  struct Case {
    const char* line;
    long long hz;  // 0: refused
  } cases[] = {
      {"1832500", 1832500},  {"1832500\n", 1832500}, {"1832500.000000", 1832500},
      {" 3500000 ", 3500000}, {"RPRT -1", 0},         {"", 0},
      {"0", 0},              {"-1832500", 0},        {"18325x0", 0},
      {"1832500.5kHz", 0},   {"9999999999999999", 0}, {"CW", 0},
  };
  for (const Case& c : cases) {
    auto hz = rig_protocol::frequency(c.line);
    EXPECT_EQ(hz.value_or(0), c.hz) << c.line;
  }
}

// A mode must be capital letters only; lower case, an inner blank, control bytes, an error reply
// and a 17-letter text are refused.
TEST(RigProtocol, ModeReplies) {
  struct Case {
    const char* line;
    const char* mode;  // empty: refused
  } cases[] = {{"CW\n", "CW"},       {"CWR", "CWR"}, {"PKTUSB", "PKTUSB"}, {"RPRT -11", ""},
               {"", ""},             {"cw", ""},     {"C W", ""},          {"\x01\x02", ""},
               {"ABCDEFGHIJKLMNOPQ", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(rig_protocol::mode(c.line).value_or(""), c.mode) << c.line;
}

// The value is rounded to the nearest 100 Hz, so 1999960 Hz gives 2000.0 and 1832449 Hz gives
// 1832.4; the one decimal is always written, so 1810000 gives 1810.0.
TEST(RigProtocol, KilohertzWithOneDecimal) {
  struct Case {
    long long hz;
    const char* text;
  } cases[] = {{1832500, "1832.5"}, {1810000, "1810.0"}, {1999960, "2000.0"},
               {1832449, "1832.4"}, {14025000, "14025.0"}};
  for (const Case& c : cases) EXPECT_EQ(rig_protocol::khz_text(c.hz), c.text) << c.hz;
}

// The band runs from 1810000 to 2000000 Hz with both ends inside, and only the exact mode CW
// counts, so CWR or LSB inside the band is off as well.
TEST(RigProtocol, OffContestOutOfBandOrNotCw) {
  struct Case {
    long long hz;
    const char* mode;
    bool off;
  } cases[] = {{1810000, "CW", false}, {2000000, "CW", false}, {1832500, "CW", false},
               {1809999, "CW", true},  {2000001, "CW", true},  {3525000, "CW", true},
               {1832500, "LSB", true}, {1832500, "CWR", true}};
  for (const Case& c : cases)
    EXPECT_EQ(rig_protocol::off_contest(c.hz, c.mode), c.off) << c.hz << " " << c.mode;
}

// The text follows "b " and ends with one line break; a break inside the text is removed, so "f 0"
// stays part of the Morse text.
TEST(RigProtocol, SendMorseIsOneLine) {
  EXPECT_EQ(rig_protocol::send_morse("CQ TEST F6XXX"), "b CQ TEST F6XXX\n");
  EXPECT_EQ(rig_protocol::send_morse("TU\nf 0"), "b TUf 0\n");
}

using QrgStatus = SessionTest;

// With the radio off the status is a fixed QRG text, and on but not connected it is a
// not-connected text, both without alert. Once connected it shows kilohertz and mode. The alert is
// raised where off_contest holds, as for 1805.0 kHz or USB.
TEST_F(QrgStatus, FollowsTheRadio) {
  struct Case {
    bool on, connected;
    long long hz;
    const char* mode;
    const char* text;
    bool alert;
  } cases[] = {
      {false, false, 0, "", "QRG : 160z", false},
      {true, false, 0, "", "Radio: non connect\xE9" "e", false},
      {true, true, 1832500, "CW", "QRG : 1832.5 CW", false},
      {true, true, 1805000, "CW", "QRG : 1805.0 CW", true},
      {true, true, 1832500, "USB", "QRG : 1832.5 USB", true},
  };
  for (const Case& c : cases) {
    s.radio.settings.rig_on = c.on;
    s.radio.connected = c.connected;
    s.radio.hz = c.hz;
    s.radio.mode = c.mode;
    EXPECT_EQ(qrg_status_text(s), c.text);
    EXPECT_EQ(qrg_alert(s), c.alert) << c.text;
  }
}

TEST_F(QrgStatus, ContactKeepsTheFrequencyItWasLoggedOn) {
  s.Grille.setRowCount(4);
  s.Grille.setCell(QsoTable::Day, 1, "06/12/2026");
  s.Grille.setCell(QsoTable::Time, 1, "21:34");
  s.Grille.setCell(QsoTable::Call, 1, "G3XXX");
  s.radio.settings.rig_on = true;
  s.radio.connected = true;
  s.radio.hz = 1832500;
  // The radio's frequency at this moment is kept for the contact on row 1; changing hz afterwards
  // leaves the kept value as it was.
  note_contact_frequency(s, 1);
  s.radio.hz = 1845000;
  EXPECT_EQ(contact_frequency(s, 1), 1832500);
  // Rows move when a contact is inserted above: the frequency follows the contact.
  s.Grille.copyRow(1, 2);
  s.Grille.clearRow(1);
  EXPECT_EQ(contact_frequency(s, 2), 1832500);
  EXPECT_EQ(contact_frequency(s, 1), 0);
  // Without a connected radio nothing is kept.
  s.radio.connected = false;
  s.Grille.setCell(QsoTable::Call, 1, "F5AAA");
  // Even with a call in the row, nothing is kept while the radio is disconnected.
  note_contact_frequency(s, 1);
  EXPECT_EQ(contact_frequency(s, 1), 0);
}

}  // namespace
