// Small contests that show how the checker meets real logs: clubs missing from the club list,
// a station worked twice, midnight between two entries of one contact, accents dropped.
#include <gtest/gtest.h>

#include <filesystem>

#include "checking/cabrillo_text.h"
#include "checking/log_check.h"
#include "checking/logs_folder_fixture.h"
#include "checking/program_count.h"
#include "checking/received_logs.h"
#include "checking/sent_exchange.h"

namespace {

struct CrossCheck : LogsFolderTest {
  void SetUp() override {
    LogsFolderTest::SetUp();
    // The work folder receives the per-station .160 files that the first test asks program_count
    // to write.
    std::filesystem::create_directory(dir.file("work"));
  }
  // Each string in qsos gives a date, a time, then the logging station's call, report, name, club
  // and number, then the same for the station worked; the file is named after the call.
  void log(const std::string& call, const std::vector<std::string>& qsos) {
    write_file(dir.file("in/" + call + ".log"), cabrillo_text(call, qsos));
  }
  // members defaults to empty; only the accent test passes an entry, for G3BBB.
  CheckResults check(const std::unordered_map<std::string, Exchange>& members = {}) {
    return check_logs(read_received_logs(log_files_in(dir.file("in"))), CheckRules{}, members, s);
  }
  // The outcomes of a log's contacts, in its order.
  static std::vector<Outcome> outcomes(const CheckResults& r, const std::string& call) {
    // A linear search by call; the outcomes come back in the log's own entry order.
    for (const LogCheck& l : r.logs)
      if (l.call == call) {
        std::vector<Outcome> out;
        for (const ContactCheck& c : l.contacts) out.push_back(c.outcome);
        return out;
      }
    // A missing log records a failure but still returns an empty vector, so the test keeps running
    // and the comparison that follows fails visibly.
    ADD_FAILURE() << "no log of " << call;
    return {};
  }
  // Returns a reference, so a missing log cannot yield a placeholder; the exception ends the test
  // instead, and the test framework reports it as a failure.
  static const LogCheck& of(const CheckResults& r, const std::string& call) {
    for (const LogCheck& l : r.logs)
      if (l.call == call) return l;
    throw std::runtime_error("no log of " + call);
  }
};

// These three are the only outcomes the cross-check tests expect.
constexpr Outcome kOk = Outcome::Confirmed, kNil = Outcome::Nil, kDupe = Outcome::Dupe;

TEST_F(CrossCheck, AClubMissingFromTheClubListBringsNoMultiplierAsInTheProgram) {
  // ABC is in the club list, BETA-CW is not.
  log("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN BETA-CW 1 DL1CCC 599 HANS BETA-CW 3",
                "2026-12-06 2005 F5AAA 599 JEAN BETA-CW 1 DL1CCC 599 HANS BETA-CW 3"});
  // DL1CCC copies F6BBB's club as lowercase "abc" while F6BBB sent "ABC". That copy still earns
  // the single multiplier asserted for DL1CCC, while every contact of F5AAA is with a BETA-CW
  // station.
  log("DL1CCC", {"2026-12-05 2005 DL1CCC 599 HANS BETA-CW 3 F5AAA 599 JEAN BETA-CW 1",
                 "2026-12-05 2010 DL1CCC 599 HANS BETA-CW 3 F6BBB 599 PAUL abc 2",
                 "2026-12-06 2005 DL1CCC 599 HANS BETA-CW 3 F5AAA 599 JEAN BETA-CW 1"});
  log("F6BBB", {"2026-12-05 2010 F6BBB 599 PAUL ABC 2 DL1CCC 599 HANS BETA-CW 3"});
  const CheckResults r = check();
  ASSERT_EQ(r.logs.size(), 3u);
  // Neither F5AAA entry yields a multiplier, and with none the asserted score is zero too.
  EXPECT_EQ(of(r, "F5AAA").raw.multipliers, 0);
  EXPECT_EQ(of(r, "F5AAA").raw.score, 0);
  EXPECT_EQ(of(r, "DL1CCC").raw.multipliers, 1);
  // For each log, the program's own count must give the same raw figures. The checked figures must
  // also equal the raw ones, since every entry here has its match in the other log.
  for (const LogCheck& l : r.logs) {
    const ProgramCount own = program_count(s, l.file, dir.file("work/" + l.call + ".160"));
    EXPECT_EQ(l.raw, own.imported) << l.call;
    EXPECT_EQ(l.checked, l.raw) << l.call;
  }
}

TEST_F(CrossCheck, AStationWorkedTwiceIsMatchedByTheBestTime) {
  const struct Case {
    const char* what;
    std::vector<const char*> a, b;  // times of F5AAA's entries, of G3BBB's
    std::vector<Outcome> a_outcomes, b_outcomes;
    // One valid contact for F5AAA in every case: a station worked twice counts once, whichever
    // entry is paired.
    int a_checked_valid;
  } cases[] = {
      {"the first missing from the other log", {"2005", "2130"}, {"2131"}, {kNil, kOk}, {kOk}, 1},
      {"both in both logs", {"2005", "2130"}, {"2006", "2131"}, {kOk, kDupe}, {kOk, kDupe}, 1},
      {"logged twice by one, a minute apart", {"2005", "2006"}, {"2006"}, {kOk, kDupe}, {kOk}, 1},
      {"the second missing from the other log", {"2005", "2130"}, {"2005"}, {kOk, kDupe}, {kOk}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty in folder, so logs written by an earlier case are not read
    // again.
    std::filesystem::remove_all(dir.file("in"));
    std::filesystem::create_directory(dir.file("in"));
    std::vector<std::string> a, b;
    for (const char* t : c.a) a.push_back(std::string("2026-12-05 ") + t + " F5AAA 599 JEAN ABC 1 G3BBB 599 JOHN ABC 7");
    for (const char* t : c.b) b.push_back(std::string("2026-12-05 ") + t + " G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 1");
    log("F5AAA", a);
    log("G3BBB", b);
    const CheckResults r = check();
    EXPECT_EQ(outcomes(r, "F5AAA"), c.a_outcomes);
    EXPECT_EQ(outcomes(r, "G3BBB"), c.b_outcomes);
    EXPECT_EQ(of(r, "F5AAA").checked.valid, c.a_checked_valid);
    EXPECT_GT(of(r, "F5AAA").checked.points, 0);
  }
}

TEST_F(CrossCheck, EntriesWithinTheToleranceAreOneContactAcrossMidnight) {
  const struct Case {
    const char *a, *b;  // F5AAA's entry, G3BBB's
    Outcome outcome;
  } cases[] = {
      {"2026-12-05 2359", "2026-12-06 0001", kOk},
      {"2026-12-05 2358", "2026-12-06 0000", kOk},
      {"2026-12-06 0002", "2026-12-05 2359", kOk},
      {"2026-12-05 2350", "2026-12-06 0001", kNil},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    std::filesystem::remove_all(dir.file("in"));
    std::filesystem::create_directory(dir.file("in"));
    // Each log holds contacts on both nights, so that the contest's days are the same.
    log("F5AAA", {"2026-12-05 2000 F5AAA 599 JEAN ABC 1 W9XYZ 599 BOB ABC 3",
                  std::string(c.a) + " F5AAA 599 JEAN ABC 1 G3BBB 599 JOHN ABC 7",
                  "2026-12-06 2000 F5AAA 599 JEAN ABC 1 W9XYZ 599 BOB ABC 3"});
    log("G3BBB", {std::string(c.b) + " G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 1"});
    const CheckResults r = check();
    // Index 1 is the G3BBB entry, between the two W9XYZ entries; W9XYZ has no log, so its outcomes
    // are not asserted.
    EXPECT_EQ(outcomes(r, "F5AAA")[1], c.outcome);
    EXPECT_EQ(outcomes(r, "G3BBB")[0], c.outcome);
  }
}

TEST_F(CrossCheck, NamesAndClubsAreComparedWithoutAccentsCaseOrBlanks) {
  const struct Case {
    const char *sent, *copied;
  } cases[] = {
      {"REN\xC9", "RENE"}, {"Ren\xE9", " rene "}, {"\xC6SA", "AESA"}, {"J\xD6RG", "jorg"},
      {"FRAN\xC7OIS", "Francois"}, {"MA\xCBL  LE", "MAEL LE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    std::filesystem::remove_all(dir.file("in"));
    std::filesystem::create_directory(dir.file("in"));
    log("F5AAA", {std::string("2026-12-05 2005 F5AAA 599 JEAN ABC 1 G3BBB 599 ") + c.copied + " ABC 7"});
    log("G3BBB", {"2026-12-05 2005 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN abc 1"});
    // The members list gives G3BBB's sent name with bytes outside ASCII and its club as "abc "
    // with a trailing blank. Each copied form must still confirm the contact on both sides.
    const CheckResults r = check({{"G3BBB", comparable({c.sent, "abc ", "7"})}});
    EXPECT_EQ(outcomes(r, "F5AAA"), std::vector<Outcome>{kOk});
    EXPECT_EQ(outcomes(r, "G3BBB"), std::vector<Outcome>{kOk});
  }
  // Direct checks of comparable: blanks and case fall away, as in " rene", but one different
  // letter keeps two names apart.
  EXPECT_EQ(comparable({"REN\xC9", "", ""}), comparable({" rene", "", ""}));
  EXPECT_NE(comparable({"RENA", "", ""}), comparable({"RENE", "", ""}));
}

}  // namespace
