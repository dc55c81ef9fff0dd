// The forms in which a committee receives logs: this program's ADIF and Cabrillo, files
// written to the letter of the ADIF and Cabrillo layouts (band 160z, name and "club nr" cut
// to ten columns), other loggers' fields for the exchange, and logs that keep part of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "checking/cabrillo_text.h"
#include "checking/log_check.h"
#include "checking/received_logs.h"
#include "checking/sent_exchange.h"
#include "logging/scoring_fixture.h"
#include "support/temp_dir.h"

namespace {

// An ADIF log of another logger: its station, then one record per line given.
std::string adif_text(const std::string& call, const std::vector<std::string>& records) {
  // Text before the ADIF header is there on purpose, so the reader must skip it. Each record goes
  // on its own line, closed by <EOR>.
  std::string text = "Exported by another logger\r\n<ADIF_VER:5>3.1.0 <STATION_CALLSIGN:" +
                     std::to_string(call.size()) + ">" + call + " <EOH>\r\n";
  for (const std::string& r : records) text += r + " <EOR>\r\n";
  return text;
}

// An ADIF field whose length is the value's byte count, followed by a blank separator.
std::string field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

struct LogForms : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;
  // What each station sent, from the members list.
  const std::unordered_map<std::string, Exchange> members{
      {"F5AAA", comparable({"JEAN", "ABC", "1"})},
      {"G3BBB", comparable({"PAUL", "RIVER-CW", "123"})},
  };
  void SetUp() override { load_scoring_references(s); }

  // Rebuilds the in folder for each case with the given F5AAA file and a fixed G3BBB log that
  // confirms the contact. Every file must be readable.
  CheckResults check_with(const std::string& f5aaa_file, const std::string& f5aaa_text) {
    std::filesystem::remove_all(dir.file("in"));
    std::filesystem::create_directory(dir.file("in"));
    write_file(dir.file("in/" + f5aaa_file), f5aaa_text);
    write_file(dir.file("in/G3BBB.log"),
               cabrillo_text("G3BBB", {"2026-12-05 2005 G3BBB 599 PAUL RIVER-CW 123 F5AAA 599 JEAN ABC 1"}));
    ReceivedLogs received = read_received_logs(log_files_in(dir.file("in")));
    EXPECT_TRUE(received.unreadable.empty());
    return check_logs(std::move(received), CheckRules{}, members, s);
  }
};

TEST_F(LogForms, TheExchangeIsReadWhereverTheLoggerPutItAndOnlyThePartsHeldAreJudged) {
  // The fields common to every ADIF case; each case adds its own band or frequency and its own
  // exchange fields.
  const std::string call_date = field("CALL", "G3BBB") + field("QSO_DATE", "20261205") +
                                field("TIME_ON", "2005") + field("MODE", "CW");
  // The flags follow name, club, number, as the name_only and no_name sets show.
  const PartFlags all{true, true, true}, name_only{true, false, false}, no_name{false, true, true};
  const struct Case {
    const char* what;
    std::string file, text;
    Outcome outcome;
    PartFlags judged;
  } cases[] = {
      {"ADIF to the letter, band 160z", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("BAND", "160z") + field("NAME", "PAUL") +
                           field("SRX_STRING", "RIVER-CW") + field("SRX", "123")}),
       Outcome::Confirmed, all},
      {"band 160m, the exchange in COMMENT", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("BAND", "160m") + field("NAME", "Paul") +
                           field("COMMENT", "RIVER-CW 123")}),
       Outcome::Confirmed, all},
      {"a frequency, the club in STATE", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("FREQ", "1.832") + field("NAME", "PAUL") +
                           field("STATE", "RIVER-CW") + field("SRX", "123")}),
       Outcome::Confirmed, all},
      {"the name alone, in SRX_STRING", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("BAND", "160M") + field("SRX_STRING", "PAUL")}),
       Outcome::Confirmed, name_only},
      {"club and number without a name", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("BAND", "160M") + field("SRX_STRING", "RIVER-CW 123")}),
       Outcome::Confirmed, no_name},
      {"a wrong number in COMMENT", "f5aaa.adi",
       adif_text("F5AAA", {call_date + field("BAND", "160M") + field("NAME", "PAUL") +
                           field("COMMENT", "RIVER-CW 132")}),
       Outcome::BustedExchange, all},
      {"Cabrillo to the letter, club nr cut to ten columns", "f5aaa.log",
       "START-OF-LOG: 3.0\r\nCALLSIGN: F5AAA\r\n"
       "QSO:  1800 CW 2026-12-05 2005 F5AAA         599  G3BBB         599  PAUL       RIVER-CW 1 \r\n"
       "END-OF-LOG:\r\n",
       Outcome::Confirmed, all},
      {"Cabrillo, the name alone", "f5aaa.log",
       cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN G3BBB 599 PAUL"}), Outcome::Confirmed,
       name_only},
      {"Cabrillo, a cut copy that is not the start of what was sent", "f5aaa.log",
       "START-OF-LOG: 3.0\r\nCALLSIGN: F5AAA\r\n"
       "QSO:  1800 CW 2026-12-05 2005 F5AAA         599  G3BBB         599  PAUL       RIVER-CW 2 \r\n"
       "END-OF-LOG:\r\n",
       Outcome::BustedExchange, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResults r = check_with(c.file, c.text);
    ASSERT_EQ(r.logs.size(), 2u);
    // F5AAA's log is expected first among the two results.
    const LogCheck& f5aaa = r.logs[0];
    ASSERT_EQ(f5aaa.call, "F5AAA");
    ASSERT_EQ(f5aaa.contacts.size(), 1u);
    EXPECT_EQ(f5aaa.contacts[0].outcome, c.outcome);
    EXPECT_EQ(f5aaa.judged, c.judged);
    // G3BBB's entry is confirmed in every case, even those where F5AAA's copy is busted.
    EXPECT_EQ(r.logs[1].contacts[0].outcome, Outcome::Confirmed);
  }
}

// Five stations copy G3BBB, three of them from Cabrillo lines that cut its number: the cut
// copies agree with the whole ones, and none is wrong.
TEST_F(LogForms, CopiesCutAtTheWidthAgreeWithTheWholeOnesInTheConsensus) {
  std::filesystem::create_directory(dir.file("in"));
  const char* const calls[] = {"F5AAA", "F6CCC", "DL1DDD", "ON4EEE", "PA3FFF"};
  std::vector<std::string> g3bbb;
  for (int i = 0; i < 5; ++i) {
    // Times run from 2010 to 2014, one minute per station; G3BBB gives each station the number i +
    // 1.
    const std::string t = "2026-12-05 20" + std::to_string(10 + i);
    const std::string call = calls[i];
    g3bbb.push_back(t + " G3BBB 599 PAUL RIVER-CW 123 " + call + " 599 ANNA ABC " + std::to_string(i + 1));
    // The first three stations write fixed columns, padding their call to 14 columns. F5AAA has 5
    // characters, so it gets 9 blanks. These lines carry G3BBB's exchange cut to "RIVER-CW 1"; the
    // other two stations copy it whole.
    const std::string theirs =
        i < 3 ? "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\nQSO:  1800 CW " + t + " " + call +
                    std::string(14 - call.size(), ' ') + "599  G3BBB         599  PAUL       RIVER-CW 1 \r\nEND-OF-LOG:\r\n"
              : cabrillo_text(call, {t + " " + call + " 599 ANNA ABC " + std::to_string(i + 1) +
                                     " G3BBB 599 PAUL RIVER-CW 123"});
    write_file(dir.file("in/" + call + ".log"), theirs);
  }
  write_file(dir.file("in/G3BBB.log"), cabrillo_text("G3BBB", g3bbb));
  const CheckResults r =
      check_logs(read_received_logs(log_files_in(dir.file("in"))), CheckRules{}, {}, s);
  ASSERT_EQ(r.logs.size(), 6u);
  for (const LogCheck& l : r.logs)
    for (const ContactCheck& c : l.contacts) EXPECT_EQ(c.outcome, Outcome::Confirmed) << l.call;
}

}  // namespace
