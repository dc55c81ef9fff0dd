// A small folder of received logs checked from end to end: the files read, the ones that
// cannot be, a call that sent two logs, and the three results written.
#include "checking/committee_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "checking/cabrillo_text.h"
#include "checking/logs_folder_fixture.h"
#include "checking/received_logs.h"
#include "model/text_util.h"

namespace {

// dir and s come from LogsFolderTest; in names a file in the folder's in subfolder.
struct CommitteeRunTest : LogsFolderTest {
  std::string in(const std::string& name) const { return dir.file("in/" + name); }
};

// Three stations' logs, an older log of F5AAA, a letter that is no log, and a rules file with one
// good and one bad line.
TEST_F(CommitteeRunTest, WritesTheRankingAndAReportPerStationAndNamesWhatItLeftOut) {
  write_file(in("f5aaa.log"), cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7",
                                                 "2026-12-05 2010 F5AAA 599 JEAN ABC 12 DL1CCC 599 HANS DUPEX 3"}));
  // An earlier log of the same call: set aside for the later one.
  write_file(in("f5aaa_old.log"), cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7"}));
  // The older file is dated two hours before the newer one, so the newer one is used and the older
  // one is reported as replaced.
  std::filesystem::last_write_time(in("f5aaa_old.log"),
                                   std::filesystem::last_write_time(in("f5aaa.log")) - std::chrono::hours(2));
  write_file(in("g3bbb.log"), cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"}));
  // No call in the header: the file's name gives it. It does not have G3BBB's contact.
  write_file(in("dl1ccc.log"), cabrillo_text("", {"2026-12-05 2011 DL1CCC 599 HANS DUPEX 3 F5AAA 599 JEAN ABC 12"}));
  write_file(in("letter.txt"), "Dear committee, my log follows.\r\n");
  write_file(in("rules.ini"), "UNIQUE=removed\r\nSPEED=fast\r\n");

  // rules.ini in the input folder is read as the check rules: UNIQUE=removed is taken and
  // SPEED=fast is refused.
  const CommitteeRun run = run_committee_check(dir.file("in"), dir.file("out"), s);
  ASSERT_FALSE(run.no_log);
  ASSERT_EQ(run.refused_rules, std::vector<std::string>{"SPEED=fast"});
  EXPECT_EQ(run.results.rules.unique.action, OutcomeCost::Removed);
  ASSERT_EQ(run.results.unreadable.size(), 1u);
  EXPECT_EQ(run.results.unreadable[0].file, in("letter.txt"));
  ASSERT_EQ(run.results.replaced.size(), 1u);
  EXPECT_EQ(run.results.replaced[0].used_file, in("f5aaa.log"));
  EXPECT_EQ(run.results.replaced[0].replaced_file, in("f5aaa_old.log"));
  ASSERT_EQ(run.results.logs.size(), 3u);
  // DL1CCC's call comes from its file name, since its header has none; its category comes from the
  // header's CATEGORY line.
  EXPECT_EQ(run.results.logs[0].call, "DL1CCC");
  EXPECT_EQ(run.results.logs[0].category, 'B');
  // Every contact is confirmed even where the times differ: DL1CCC logged 20:11 and F5AAA 20:10,
  // one minute apart, within the default tolerance of 3 minutes.
  for (const LogCheck& l : run.results.logs)
    for (const ContactCheck& c : l.contacts) EXPECT_EQ(c.outcome, Outcome::Confirmed) << l.call;

  const std::vector<std::string> csv = text_file::read_lines(dir.file("out/results.csv"));
  // A header line and one line for each of the three stations.
  ASSERT_EQ(csv.size(), 4u);
  // The file begins with the UTF-8 byte order mark, and its fields are separated by semicolons.
  EXPECT_EQ(csv[0], "\xEF\xBB\xBF" "category;call;club;qsos;valid;points;multipliers;raw_score;checked_score");
  // F5AAA's row: two QSOs, both valid.
  EXPECT_TRUE(csv[1].starts_with("B;F5AAA;ABC;2;2;")) << csv[1];
  const std::string html = read_file(dir.file("out/results.html"));
  EXPECT_TRUE(text::contains(html, "<h2 id=\"category-b\">Cat\xC3\xA9gorie B : membres KOVA, plus de 10 W et moins de 150 W</h2>"));
  EXPECT_TRUE(text::contains(html, "letter.txt"));
  const std::string report = read_file(dir.file("out/ubn/F5AAA.txt"));
  EXPECT_TRUE(report.starts_with("Rapport de contr\xC3\xB4le (UBN) de F5AAA\r\n"));
  EXPECT_TRUE(text::contains(report, "UNIQUE retir\xC3\xA9"));
  EXPECT_TRUE(std::filesystem::exists(dir.file("out/ubn/G3BBB.txt")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("out/ubn/DL1CCC.txt")));
}

// F5AAA's log holds a miscopied DL1CCC, W9XYZ with no log received, and a second contact with
// G3BBB. DL1CCC's contact with G3BBB is missing from G3BBB's log.
TEST_F(CommitteeRunTest, EachOutcomeIsListedWithWhatTheOtherLogSays) {
  write_file(in("f5aaa.log"),
             cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7",
                                "2026-12-05 2009 F5AAA 599 JEAN ABC 12 DL1CDC 599 HANS DUPEX 3",
                                "2026-12-05 2015 F5AAA 599 JEAN ABC 12 W9XYZ 599 BOB ABC 1",
                                "2026-12-05 2020 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7"}));
  write_file(in("g3bbb.log"), cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"}));
  write_file(in("dl1ccc.log"), cabrillo_text("DL1CCC", {"2026-12-05 2010 DL1CCC 599 HANS DUPEX 3 F5AAA 599 JEAN ABC 12",
                                                   "2026-12-05 2030 DL1CCC 599 HANS DUPEX 3 G3BBB 599 JOHN ABC 7"}));
  const CommitteeRun run = run_committee_check(dir.file("in"), dir.file("out"), s);
  const std::string report = read_file(dir.file("out/ubn/F5AAA.txt"));
  // Each report line has the outcome padded to one column, then the date and time, the call padded
  // to another column, and the explanation. With no rules file here, the unique contact is kept.
  for (const char* line :
       {"BUSTED-CALL     05/12/2026 20:09 DL1CDC       l'indicatif juste est DL1CCC (son journal : 05/12/2026 20:10 F5AAA)\r\n",
        "UNIQUE          05/12/2026 20:15 W9XYZ        indicatif pr\xC3\xA9sent dans ce seul journal, aucun journal re\xC3\xA7u de lui (gard\xC3\xA9)\r\n",
        "DUPE            05/12/2026 20:20 G3BBB        doublon du QSO n\xC2\xB0 1\r\n"})
    EXPECT_TRUE(text::contains(report, line)) << line << "\n" << report;
  // DL1CCC's 20:30 contact with G3BBB is NIL, since G3BBB's log has no matching contact.
  EXPECT_TRUE(text::contains(read_file(dir.file("out/ubn/DL1CCC.txt")),
                             "NIL             05/12/2026 20:30 G3BBB        absent du journal de G3BBB\r\n"));
  // What other logs hold of a station, named by their calls: not blame, what they hold.
  EXPECT_TRUE(text::contains(read_file(dir.file("out/ubn/G3BBB.txt")),
                             "Stations qui ont mal copi\xC3\xA9 votre indicatif ou votre \xC3\xA9" "change : 0 (0 QSO)\r\n"
                             "Stations dont un QSO avec vous manque dans ce journal : 1 (1 QSO)\r\n"
                             "    DL1CCC       1\r\n"));
  // F5AAA miscopied DL1CCC's call, so DL1CCC's report names F5AAA once.
  EXPECT_TRUE(text::contains(read_file(dir.file("out/ubn/DL1CCC.txt")),
                             "Stations qui ont mal copi\xC3\xA9 votre indicatif ou votre \xC3\xA9" "change : 1 (1 QSO)\r\n"
                             "    F5AAA        1\r\n"));
}

// A folder holding only a letter has no log: the letter is still listed as unreadable, and the out
// folder is never created.
TEST_F(CommitteeRunTest, AFolderWithoutALogWritesNothing) {
  write_file(in("letter.txt"), "Dear committee\r\n");
  const CommitteeRun run = run_committee_check(dir.file("in"), dir.file("out"), s);
  EXPECT_TRUE(run.no_log);
  EXPECT_EQ(run.results.unreadable.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
}

}  // namespace
