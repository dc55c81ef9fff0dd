// A whole contest simulated, with known errors injected into the stations' logs: the
// checker must find exactly those errors, and count every log as the operator's program did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "checking/log_check.h"
#include "checking/program_count.h"
#include "checking/received_logs.h"
#include "checking/simulated_contest.h"
#include "logging/scoring_fixture.h"
#include "model/text_util.h"
#include "support/temp_dir.h"

namespace {

// A flagged contact as a line: log, logged call, night, minute of the day, reason word.
std::string line_of(const std::string& log, const std::string& call, const Date& day, int minute,
                    const std::string& word) {
  return log + " " + call + " " + format_short_date(day) + " " + text::pad2(minute / 60) + ":" +
         text::pad2(minute % 60) + " " + word;
}

// Stations that keep clear of the injected errors, to be the partners of the errors.
bool bystander(int i) { return i > 12 && i < 55; }

// A contact of the station with a bystander on the night, its partner's index.
int bystander_contact(ContestPlan& plan, int station, int night, LoggedContact*& found) {
  for (LoggedContact& c : plan.stations[static_cast<std::size_t>(station)].log) {
    const int partner = plan.index_of(c.call);
    if (c.night == night && partner >= 0 && bystander(partner)) {
      found = &c;
      return partner;
    }
  }
  ADD_FAILURE() << "no bystander in the log of station " << station;
  return -1;
}

struct SimulatedContest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;
  ContestPlan plan = plan_contest({});
  std::set<std::string> injected;
  std::string busted_right_call;
  std::string worked_twice;  // the station with a NIL that does not lower its score

  void SetUp() override { load_scoring_references(s); }

  Date day(int night) const { return add_days(plan.first_day, night); }
  const std::string& call(int i) const { return plan.stations[static_cast<std::size_t>(i)].call; }

  void inject_errors() {
    // Two stations send no log: their contacts cannot be checked and are kept.
    plan.stations[57].sends_log = plan.stations[58].sends_log = false;
    // A busted call: the last letter of a partner's call miscopied.
    LoggedContact* c = nullptr;
    const int p = bystander_contact(plan, 1, 0, c);
    busted_right_call = call(p);
    c->call.back() = c->call.back() == 'Q' ? 'X' : 'Q';
    ASSERT_EQ(plan.index_of(c->call), -1);
    injected.insert(line_of(call(1), c->call, day(0), minute_of_day(c->minute), "BUSTED-CALL"));
    // A wrong number.
    bystander_contact(plan, 2, 1, c);
    c->copied.nr += "7";
    injected.insert(line_of(call(2), c->call, day(1), minute_of_day(c->minute), "BUSTED-EXCHANGE"));
    // Not in the other log: the partner's entry is lost.
    const int r = bystander_contact(plan, 3, 0, c);
    injected.insert(line_of(call(3), c->call, day(0), minute_of_day(c->minute), "NIL"));
    auto& theirs = plan.stations[static_cast<std::size_t>(r)].log;
    theirs.erase(std::find_if(theirs.begin(), theirs.end(), [&](const LoggedContact& e) {
      return e.call == call(3) && e.night == 0;
    }));
    // A station heard by one log only, which sent none.
    plan.stations[4].log.push_back({0, 100, "W9XYZ", {"BOB", "ABC", "77"}});
    injected.insert(line_of(call(4), "W9XYZ", day(0), minute_of_day(100), "UNIQUE"));
    // The same station logged twice on one night.
    bystander_contact(plan, 5, 1, c);
    LoggedContact again = *c;
    again.minute += 2;
    plan.stations[5].log.push_back(again);
    injected.insert(line_of(call(5), again.call, day(1), minute_of_day(again.minute), "DUPE"));
    // A log whose clock runs an hour ahead.
    for (LoggedContact& e : plan.stations[10].log) e.minute += 60;
    // Worked twice on a night, the first time missing from the other log: that one is NIL,
    // the second (a repeat by the program's rule) is the contact and scores.
    const int twice = bystander_contact(plan, 6, 0, c);
    LoggedContact first = *c;
    first.minute = c->minute >= 40 ? c->minute - 30 : c->minute + 30;
    if (first.minute > c->minute) std::swap(first.minute, c->minute);
    const LoggedContact* theirs_twice = find_contact(plan, twice, call(6), 0);
    ASSERT_NE(theirs_twice, nullptr);
    find_contact(plan, twice, call(6), 0)->minute = c->minute;
    plan.stations[6].log.push_back(first);
    injected.insert(line_of(call(6), first.call, day(0), minute_of_day(first.minute), "NIL"));
    worked_twice = call(6);
    // A contact at 23:59 in one log and 00:01 the next day in the other: one contact.
    bool across_midnight = false;
    for (LoggedContact& e : plan.stations[7].log) {
      const int p = plan.index_of(e.call);
      if (e.night != 0 || p < 0 || !bystander(p) || find_contact(plan, p, call(7), 1) ||
          find_contact(plan, 7, e.call, 1))
        continue;
      e.minute = 359;
      find_contact(plan, p, call(7), 0)->minute = 361;
      across_midnight = true;
      break;
    }
    ASSERT_TRUE(across_midnight);
  }

  // The logs come the ways real logs come: this program's ADIF, Cabrillo lines read as
  // another logger's, other loggers' ADIF without accents or with the name alone; one
  // station sends an accented name.
  void vary_forms() {
    plan.stations[20].form = plan.stations[25].form = LogForm::OwnAdif;
    plan.stations[21].form = plan.stations[26].form = LogForm::OtherCabrillo;
    plan.stations[22].form = plan.stations[27].form = plan.stations[30].form = LogForm::OtherAdif;
    plan.stations[23].form = LogForm::NameOnlyAdif;
    const std::string rene = "REN\xC9";
    for (const int accented : {31, 33}) {
      plan.stations[static_cast<std::size_t>(accented)].sends.name = rene;
      for (StationPlan& st : plan.stations)
        for (LoggedContact& c : st.log)
          if (c.call == call(accented)) c.copied.name = rene;
    }
  }
};

TEST_F(SimulatedContest, TheCheckerFindsExactlyTheInjectedErrors) {
  inject_errors();
  vary_forms();
  const std::vector<ProgramScore> program = write_contest_logs(plan, s, dir.path(), true);
  ReceivedLogs received = read_received_logs(log_files_in(dir.path()));
  ASSERT_TRUE(received.unreadable.empty());
  ASSERT_EQ(received.logs.size(), 58u);
  const CheckResults results = check_logs(std::move(received), CheckRules{}, {}, s);

  std::set<std::string> found;
  int not_checked = 0;
  for (std::size_t l = 0; l < results.logs.size(); ++l) {
    const LogCheck& log = results.logs[l];
    const auto& logged = results.station_logs[l].contacts;
    for (std::size_t i = 0; i < logged.size(); ++i) {
      const ContactCheck& c = log.contacts[i];
      const ImportedContact contact = imported_contact(logged[i], results.texts);
      const std::string word = outcome_word(c.outcome);
      if (!word.empty())
        found.insert(line_of(log.call, contact.call, contact.day, contact.minutes, word));
      if (c.outcome == Outcome::BustedCall) {
        EXPECT_EQ(results.right_call(c), busted_right_call);
      }
      if (c.outcome == Outcome::BustedExchange) {
        EXPECT_FALSE(c.sent_from_members);
        EXPECT_GT(2 * c.agreeing, c.copies);
      }
      // Only the unique is kept of what is listed, by the default rules.
      EXPECT_EQ(c.removed, !word.empty() && c.outcome != Outcome::Unique) << word;
      if (c.outcome == Outcome::NotChecked) {
        ++not_checked;
        EXPECT_TRUE(contact.call == call(57) || contact.call == call(58)) << contact.call;
      }
    }
    const int station = plan.index_of(log.call);
    SCOPED_TRACE(log.call);
    if (station == 10) {
      EXPECT_GE(log.clock_offset, 59);
      EXPECT_LE(log.clock_offset, 61);
    } else {
      EXPECT_EQ(log.clock_offset, 0);
    }
    // Raw: as the operator's program counted it and its text report printed it, when the
    // file carries the whole exchange (a log with the names alone brings no club).
    const ProgramScore& own = program[static_cast<std::size_t>(station)];
    if (plan.stations[static_cast<std::size_t>(station)].form != LogForm::NameOnlyAdif) {
      EXPECT_EQ(log.raw, own.score);
      EXPECT_TRUE(text::contains(own.text_report, " - " + std::to_string(log.raw.score) + " -"));
    } else {
      EXPECT_EQ(log.raw.multipliers, 0);
    }
    // A duplicate scores nothing: only the other removals change a score.
    const bool changed = std::any_of(log.contacts.begin(), log.contacts.end(), [](const ContactCheck& c) {
      return c.removed && c.outcome != Outcome::Dupe;
    });
    if (changed && log.call != worked_twice) {
      EXPECT_LT(log.checked.points, log.raw.points);
    } else {
      // The same figures; a duplicate taken out is one contact fewer in the log.
      EXPECT_EQ(log.checked.valid, log.raw.valid);
      EXPECT_EQ(log.checked.points, log.raw.points);
      EXPECT_EQ(log.checked.multipliers, log.raw.multipliers);
      EXPECT_EQ(log.checked.score, log.raw.score);
    }
  }
  EXPECT_EQ(found, injected);
  EXPECT_GT(not_checked, 20);
  // The errors are laid at the door of the stations that caused them.
  const auto at = [&](int i) {
    return results.logs[static_cast<std::size_t>(
        std::find_if(results.logs.begin(), results.logs.end(),
                     [&](const LogCheck& l) { return l.call == call(i); }) -
        results.logs.begin())];
  };
  int nil = 0, busted = 0;
  for (const LogCheck& l : results.logs) {
    nil += l.caused_nil;
    busted += l.caused_busted;
  }
  EXPECT_EQ(nil, 2);
  EXPECT_EQ(busted, 2);
  EXPECT_EQ(at(1).caused_nil + at(1).caused_busted, 0);
}

// One count: every log the check leaves unchanged scores raw what the program counts for it,
// imported then counted as --import and --stats do, and what its text report prints.
TEST_F(SimulatedContest, AnUnchangedLogScoresRawWhatTheProgramCountsForIt) {
  inject_errors();
  vary_forms();
  write_contest_logs(plan, s, dir.path(), false);
  ReceivedLogs received = read_received_logs(log_files_in(dir.path()));
  ASSERT_TRUE(received.unreadable.empty());
  const CheckResults results = check_logs(std::move(received), CheckRules{}, {}, s);
  std::filesystem::create_directory(dir.file("work"));
  int unchanged = 0, unlisted_clubs = 0;
  for (const LogCheck& log : results.logs) {
    const bool changed = std::any_of(log.contacts.begin(), log.contacts.end(), [](const ContactCheck& c) {
      return c.removed && c.outcome != Outcome::Dupe;
    });
    if (changed) continue;
    ++unchanged;
    SCOPED_TRACE(log.file);
    const ProgramCount own = program_count(s, log.file, dir.file("work/" + log.call + ".160"));
    EXPECT_EQ(log.raw, own.imported);
    EXPECT_EQ(log.checked.score, log.raw.score);
    EXPECT_TRUE(text::contains(own.text_report, " - " + std::to_string(log.raw.score) + " -"));
    for (int r = 1; r < s.Grille.lastRow(); ++r)
      unlisted_clubs += text::contains(s.Grille.cell(QsoTable::Club, r), "*") ? 1 : 0;
  }
  EXPECT_GT(unchanged, 45);
  // The contest's clubs KOVA and REF are not in the club list: the count must not take them.
  EXPECT_GT(unlisted_clubs, 100);
}

}  // namespace
