// Listeners' logs, logs that name no category and the score a log claims.
#include <gtest/gtest.h>

#include <filesystem>

#include "checking/cabrillo_text.h"
#include "checking/committee_run.h"
#include "checking/log_check.h"
#include "checking/logs_folder_fixture.h"
#include "checking/ranking.h"
#include "checking/received_logs.h"
#include "checking/sent_exchange.h"
#include "model/text_util.h"

namespace {

// Adds only a helper that writes a named file into the fixture's in folder.
struct ListenersAndCategories : LogsFolderTest {
  void write(const std::string& name, const std::string& text) { write_file(dir.file("in/" + name), text); }
};

// Swaps the category line that cabrillo_text puts in the header for the given text. If that exact
// line is absent, find returns npos and std::string::replace throws std::out_of_range.
std::string with_category(const std::string& cabrillo, const std::string& category) {
  std::string text = cabrillo;
  const std::string b = "CATEGORY: B: KOVA 10W< P <150W";
  return text.replace(text.find(b), b.size(), "CATEGORY: " + category);
}

TEST_F(ListenersAndCategories, AListenersEntryIsConfirmedByTheHeardStationsLogAlone) {
  write("f5aaa.log", cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 1 G3BBB 599 JOHN ABC 7",
                                             "2026-12-06 2005 F5AAA 599 JEAN ABC 1 G3BBB 599 JOHN ABC 7"}));
  write("g3bbb.log", cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 1",
                                             "2026-12-06 2005 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 1"}));
  write("dl1ccc.log", cabrillo_text("DL1CCC", {"2026-12-05 2030 DL1CCC 599 HANS DUPEX 3 W1AAA 599 BOB ABC 3"}));
  // A listener's log in category E, whose six entries are expected in turn: Confirmed, Confirmed,
  // Nil, BustedExchange, NotChecked and Unique. The 2100 entry for DL1CCC is far from DL1CCC's own
  // 2030. The second-night G3BBB entry copies number 8 where the members list says 7. W1AAA and
  // K9ZZZ have no log of their own.
  write("onl383.log",
        with_category(cabrillo_text("ONL383", {
                                                  "2026-12-05 2006 ONL383 599 MARC NM F5AAA 599 JEAN ABC 1",
                                                  "2026-12-05 2007 ONL383 599 MARC NM G3BBB 599 JOHN ABC 7",
                                                  "2026-12-05 2100 ONL383 599 MARC NM DL1CCC 599 HANS DUPEX 3",
                                                  "2026-12-06 2004 ONL383 599 MARC NM G3BBB 599 JOHN ABC 8",
                                                  "2026-12-05 2031 ONL383 599 MARC NM W1AAA 599 BOB ABC 3",
                                                  "2026-12-05 2200 ONL383 599 MARC NM K9ZZZ 599 AL ABC 5",
                                              }),
                      "E: SWL"));
  // Only these two stations have a members entry, so the listener's copies of them can be compared
  // with what they sent.
  const std::unordered_map<std::string, Exchange> members{
      {"F5AAA", comparable({"JEAN", "ABC", "1"})}, {"G3BBB", comparable({"JOHN", "ABC", "7"})}};
  const CheckResults r =
      check_logs(read_received_logs(log_files_in(dir.file("in"))), CheckRules{}, members, s);
  ASSERT_EQ(r.logs.size(), 4u);
  // The listener's log is expected last among the four results.
  const LogCheck& swl = r.logs[3];
  ASSERT_EQ(swl.call, "ONL383");
  EXPECT_EQ(swl.category, 'E');
  std::vector<Outcome> heard;
  for (const ContactCheck& c : swl.contacts) heard.push_back(c.outcome);
  EXPECT_EQ(heard, (std::vector<Outcome>{Outcome::Confirmed, Outcome::Confirmed, Outcome::Nil,
                                        Outcome::BustedExchange, Outcome::NotChecked, Outcome::Unique}));
  // Four of the six heard entries count as valid.
  EXPECT_EQ(swl.checked.valid, 4);
  // The listener's log confirms nor denies anyone's contact, nor lays errors at their door:
  // W1AAA, heard by the listener too, is in DL1CCC's log alone.
  for (const LogCheck& l : r.logs) {
    // Only the stations' own logs are checked here; the listener's log is skipped.
    if (l.is_listener()) continue;
    EXPECT_EQ(l.caused_nil + l.caused_busted, 0) << l.call;
    for (const ContactCheck& c : l.contacts)
      EXPECT_EQ(c.outcome, l.call == "DL1CCC" ? Outcome::Unique : Outcome::Confirmed) << l.call;
  }
}

TEST_F(ListenersAndCategories, TheCategoryComesFromTheLogElseTheMembersListElseItIsNotGiven) {
  const std::string adif_head = "<ADIF_VER:5>3.1.0 <EOH>\r\n";
  // Builds a one-record ADIF log with no category and no club field; SRX_STRING carries what F5AAA
  // sent.
  const auto adif = [&](const std::string& call, const std::string& worked, const std::string& time) {
    return adif_head + "<STATION_CALLSIGN:" + std::to_string(call.size()) + ">" + call + " <CALL:" +
           std::to_string(worked.size()) + ">" + worked + " <QSO_DATE:8>20261205 <TIME_ON:4>" + time +
           " <BAND:4>160M <MODE:2>CW <NAME:4>JEAN <SRX_STRING:5>ABC 1 <EOR>\r\n";
  };
  write("f5aaa.log", with_category(cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 1 G3BBB 599 JOHN ABC 7",
                                                           "2026-12-05 2010 F5AAA 599 JEAN ABC 1 DL1CCC 599 HANS ABC 3"}),
                                   "A: KOVA P>=150W\r\nCLAIMED-SCORE: 1,234"));
  write("g3bbb.adi", adif("G3BBB", "F5AAA", "2005"));  // no category: the members list's C
  write("dl1ccc.adi", adif("DL1CCC", "F5AAA", "2010"));  // in neither
  // DL1CCC's row stops after the number, so it names no category. G3BBB's row gives C.
  write("members.csv", "call;name;club;number;category\r\nG3BBB;JOHN;ABC;7;C: KOVA P<=10W\r\nDL1CCC;HANS;ABC;3\r\n");
  const CommitteeRun run = run_committee_check(dir.file("in"), dir.file("out"), s);
  ASSERT_EQ(run.results.logs.size(), 3u);
  std::string order;
  // ranking returns indexes into logs; the expected order puts the categories A, then C, then the
  // log with no category, shown as "?".
  for (std::size_t i : ranking(run.results))
    order += run.results.logs[i].call + ":" + run.results.logs[i].category + " ";
  EXPECT_EQ(order, "F5AAA:A G3BBB:C DL1CCC:? ");
  EXPECT_EQ(run.results.logs[1].claimed_score, 1234);  // F5AAA
  // The log at index 0 claims no score, which is kept as -1.
  EXPECT_EQ(run.results.logs[0].claimed_score, -1);
  // The ADIF logs give no club: the members list's stands in the club column.
  for (const LogCheck& l : run.results.logs) EXPECT_EQ(l.club, "ABC") << l.call;
  // The CSV row starts with category, call and club, showing the club taken from the members list.
  EXPECT_TRUE(text::contains(read_file(dir.file("out/results.csv")), "C;G3BBB;ABC;"));
  const std::string html = read_file(dir.file("out/results.html"));
  EXPECT_TRUE(text::contains(html, "<h2 id=\"no-category\">Journaux sans cat\xC3\xA9gorie</h2>"));
  // The section for category C must come before the section for logs with no category.
  EXPECT_LT(html.find("Cat\xC3\xA9gorie C"), html.find("Journaux sans cat\xC3\xA9gorie"));
  const std::string report = read_file(dir.file("out/ubn/F5AAA.txt"));
  EXPECT_TRUE(text::contains(report, "Score annonc\xC3\xA9 dans l'en-t\xC3\xAAte du journal : 1234\r\n")) << report;
  EXPECT_TRUE(text::contains(report, "contr\xC3\xB4l\xC3\xA9" "es (celles que le journal donne) : nom, club, num\xC3\xA9ro\r\n"));
  EXPECT_TRUE(text::contains(report, "Score brut"));
  EXPECT_TRUE(text::contains(report, "Score contr\xC3\xB4l\xC3\xA9"));
}

}  // namespace
