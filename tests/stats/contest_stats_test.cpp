#include "stats/contest_stats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <regex>
#include <sstream>

#include "../export/export_sample.h"
#include "../logging/scoring_fixture.h"
#include "config/language.h"
#include "export/text_report.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "stats/live_rate.h"
#include "stats/stats_lines.h"
#include "support/scripted_view.h"
#include "support/session_test.h"

namespace {

using export_sample::add_contact;
using export_sample::clear_log;

// A night across midnight, worked out by hand below: day numbers and dates mixed, the
// same call on both days (no duplicate), one duplicate, one contact with no readable time.
// Contest dates 05/12/2026 and 06/12/2026.
struct NightLog : SessionTest {
  void SetUp() override {
    clear_log(s);
    s.log.Date_jour1 = "05/12/2026";
    s.log.Date_jour2 = "06/12/2026";
    const export_sample::Row rows[] = {
        {"1", "23:52", "1", "G3AAA", "599", "A", "ABC", "1", "5", " ABC"},
        {"05/12/2026", "23:58", "2", "DL1AA", "599", "B", "NM", "0", "5", ""},
        {"2", "00:03", "3", "F5AA", "599", "C", "G QRP", "2", "1", " G QRP"},
        {"06/12/2026", "00:05", "4", "G3AAA", "599", "A", "ABC", "1", "5", ""},
        {"2", "00:07", "5", "F5AA", "599", "C", "G QRP", "2", "0", "*DUPE*"},
        {"06/12/2026", "00:40", "6", "ON4AA", "599", "D", "UBA", "3", "5", " UBA"},
        {"2", "01:02", "7", "EA1AA", "599", "E", "NM", "0", "5", ""},
        {"1", "25:10", "8", "PA0AA", "599", "F", "NM", "0", "2", ""},
    };
    for (const auto& r : rows) add_contact(s, r);
    sum_score(s);
  }
  static ContactMoment at(int day, int hour, int minute) {
    return ContactMoment{Date{2026, 12, day}, hour * 60 + minute};
  }
};

TEST_F(NightLog, TotalsAreTheScoreLinesAndTheUndatedContactCountsInThem) {
  const ContestStats st = contest_stats(s);
  EXPECT_EQ(st.contacts, 8);
  EXPECT_EQ(st.dupes, 1);
  EXPECT_EQ(st.points, 28);
  EXPECT_EQ(st.multipliers, 3);
  EXPECT_EQ(st.score, 84);
}

TEST_F(NightLog, HoursFollowTheClockAcrossMidnight) {
  const struct Case {
    Date day;
    int hour, contacts, dupes;
    long long points;
    int new_multipliers;
    long long score;
  } expected[] = {
      {{2026, 12, 5}, 23, 2, 0, 10, 1, 10},  // 10 points x 1 multiplier
      {{2026, 12, 6}, 0, 4, 1, 11, 2, 63},   // 21 x 3
      {{2026, 12, 6}, 1, 1, 0, 5, 0, 78},    // 26 x 3; the undated contact is in no hour
  };
  const ContestStats st = contest_stats(s);
  ASSERT_EQ(st.hours.size(), std::size(expected));
  for (std::size_t i = 0; i < st.hours.size(); ++i) {
    SCOPED_TRACE(i);
    const HourStats& h = st.hours[i];
    const Case& e = expected[i];
    EXPECT_EQ(h.day, e.day);
    EXPECT_EQ(h.hour, e.hour);
    EXPECT_EQ(h.contacts, e.contacts);
    EXPECT_EQ(h.dupes, e.dupes);
    EXPECT_EQ(h.points, e.points);
    EXPECT_EQ(h.new_multipliers, e.new_multipliers);
    EXPECT_EQ(h.score, e.score);
  }
}

TEST_F(NightLog, BestRatesStartAtAContactAndSpanMidnight) {
  const ContestStats st = contest_stats(s);
  // 23:58, 00:03, 00:05, 00:07 in [23:58, 00:08): 4 x 6.
  EXPECT_EQ(st.best_10min.rate, 24);
  ASSERT_TRUE(st.best_10min.start);
  EXPECT_EQ(minute_count(*st.best_10min.start), minute_count(at(5, 23, 58)));
  // From 23:52 to 00:40: six contacts; from 23:58 or 00:03 only five.
  EXPECT_EQ(st.best_60min.rate, 6);
  ASSERT_TRUE(st.best_60min.start);
  EXPECT_EQ(minute_count(*st.best_60min.start), minute_count(at(5, 23, 52)));
}

TEST_F(NightLog, TenMinutesCoverTheNightAcrossMidnight) {
  const ContestStats st = contest_stats(s);
  ASSERT_EQ(st.ten_minutes.size(), 6u + 12u);  // 23:xx on the 5th, 00:xx and 01:xx on the 6th
  EXPECT_EQ(minute_count(st.ten_minutes.front().start), minute_count(at(5, 23, 0)));
  EXPECT_EQ(minute_count(st.ten_minutes[6].start), minute_count(at(6, 0, 0)));
  const struct {
    std::size_t slot;
    int contacts;
    long long score;
  } cases[] = {{0, 0, 0}, {5, 2, 10}, {6, 3, 32}, {7, 0, 32}, {10, 1, 63}, {12, 1, 78}, {17, 0, 78}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(st.ten_minutes[c.slot].contacts, c.contacts);
    EXPECT_EQ(st.ten_minutes[c.slot].score, c.score);
  }
}

// After the last hour with contacts (01:xx on the 6th), up to two empty hours stay in the
// plot; after a longer pause the next contact's hour follows at once.
TEST_F(NightLog, APauseOfMoreThanTwoHoursIsLeftOutOfThePlot) {
  const struct Case {
    const char* time;
    std::size_t slots;
    int first_after;  // minutes of the slot after 01:50
    std::size_t slot_of_contact;
  } cases[] = {
      {"03:30", 18 + 12, 2 * 60, 18 + 6 + 3},  // 02:xx empty, 03:xx
      {"04:10", 18 + 18, 2 * 60, 18 + 12 + 1},  // 02:xx and 03:xx empty, 04:xx
      {"05:00", 18 + 6, 5 * 60, 18},           // three empty hours: 05:xx follows 01:xx
      {"22:59", 18 + 6, 22 * 60, 18 + 5},      // the next night
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    export_sample::Row late = {"06/12/2026", c.time, "9", "OK1AA", "599", "G", "NM", "0", "2", ""};
    clear_log(s);
    SetUp();
    add_contact(s, late);
    const ContestStats st = contest_stats(s);
    ASSERT_EQ(st.ten_minutes.size(), c.slots);
    EXPECT_EQ(st.ten_minutes[18].start.day, (Date{2026, 12, 6}));
    EXPECT_EQ(st.ten_minutes[18].start.minutes, c.first_after);
    EXPECT_EQ(st.ten_minutes[c.slot_of_contact].contacts, 1);
    // The dated contacts' 26 points and the new one's 2, times 3 multipliers.
    EXPECT_EQ(st.ten_minutes.back().score, (26 + 2) * 3);
  }
}

TEST_F(NightLog, CommandLineLinesCarryTheFiguresInTimeOrder) {
  EXPECT_EQ(stats_lines(contest_stats(s)),
            "contacts\t8\n"
            "dupes\t1\n"
            "points\t28\n"
            "multipliers\t3\n"
            "score\t84\n"
            "best_10min\t24\t2026-12-05 23:58\n"
            "best_60min\t6\t2026-12-05 23:52\n"
            "hour\t2026-12-05 23\t2\t10\t1\n"
            "hour\t2026-12-06 00\t4\t11\t2\n"
            "hour\t2026-12-06 01\t1\t5\t0\n");
}

// A call typed on the entry row is no contact yet: the figures are the logged contacts'.
TEST_F(NightLog, TheEntryRowIsNoContact) {
  const ContestStats logged = contest_stats(s);
  QsoTable& g = s.Grille;
  g.setCell(QsoTable::Call, g.lastRow(), "OK1ZZ");
  g.setCell(QsoTable::Pts, g.lastRow(), "5");
  g.setCell(QsoTable::Club, g.lastRow(), "OKC");
  g.setCell(QsoTable::Mul, g.lastRow(), " OKC");
  sum_score(s);
  ASSERT_NE(s.log.Total_pts, logged.points);  // the score line counts what is typed
  EXPECT_EQ(stats_lines(contest_stats(s)), stats_lines(logged));
}

// A date typed years off is counted and named, not drawn across the years: the plot keeps
// to the contest days.
TEST_F(NightLog, AContactOutsideTheContestDaysIsNamedNotPlotted) {
  const ContestStats before = contest_stats(s);
  add_contact(s, {"06/12/2029", "20:00", "9", "OK1AA", "599", "G", "NM", "0", "2", ""});
  add_contact(s, {"04/12/2026", "23:50", "10", "OK1BB", "599", "H", "NM", "0", "2", ""});
  sum_score(s);
  const ContestStats st = contest_stats(s);
  EXPECT_EQ(st.contacts, before.contacts + 2);
  EXPECT_EQ(st.points, before.points + 4);
  EXPECT_EQ(st.ten_minutes.size(), before.ten_minutes.size());
  for (std::size_t i = 0; i < st.ten_minutes.size(); ++i)
    EXPECT_EQ(st.ten_minutes[i].contacts, before.ten_minutes[i].contacts) << i;
  EXPECT_EQ(st.outside_days, (std::vector<std::string>{"10", "9"}));  // in time order
  EXPECT_TRUE(stats_lines(st).ends_with("outside_days\t2\t10, 9\n")) << stats_lines(st);
  EXPECT_EQ(outside_days_text(s.textes, st),
            "2 QSO hors des jours du concours, non dessin\xE9s : 10, 9");
  EXPECT_EQ(outside_days_text(s.textes, before), "");
}

// Contacts hours apart over years, with or without contest dates: the plot never holds
// more than two days of ten minutes.
TEST_F(NightLog, ThePlotHoldsTwoDaysAtMostWhateverTheDates) {
  for (const char* day1 : {"05/12/2026", ""}) {
    SCOPED_TRACE(day1);
    clear_log(s);
    s.log.Date_jour1 = day1;
    s.log.Date_jour2 = "";
    Date day{2026, 12, 5};
    for (int i = 0; i < 3000; ++i) {
      const int minute = (i * 179) % (24 * 60);
      if (i > 0 && minute < ((i - 1) * 179) % (24 * 60)) day = add_days(day, 1);
      const std::string time = (minute / 60 < 10 ? "0" : "") + std::to_string(minute / 60) + ":" +
                               (minute % 60 < 10 ? "0" : "") + std::to_string(minute % 60);
      const std::string date = format_short_date(day), nr = std::to_string(i + 1);
      add_contact(s, {date.c_str(), time.c_str(), nr.c_str(), "OK1AA", "599", "G", "NM", "0", "2", ""});
    }
    sum_score(s);
    const ContestStats st = contest_stats(s);
    EXPECT_EQ(st.contacts, 3000);
    EXPECT_LE(st.ten_minutes.size(), 2u * 24 * 6);
    int plotted = 0;
    for (const TenMinutes& slot : st.ten_minutes) plotted += slot.contacts;
    EXPECT_EQ(plotted + static_cast<int>(st.outside_days.size()), 3000);
    EXPECT_GT(plotted, 0);
  }
}

TEST_F(NightLog, LiveRateCountsTheLastTenAndSixtyMinutesUpToNow) {
  const struct Case {
    std::optional<ContactMoment> now;
    int rate_10, rate_60, since;
    int at_minutes;
  } cases[] = {
      // 00:03, 00:05, 00:07 within (23:58, 00:08]; 23:52 on within the hour; later ones not yet.
      {at(6, 0, 8), 18, 5, 1, 8},
      {at(6, 1, 30), 0, 2, 28, 90},  // 00:40 and 01:02
      {at(6, 3, 0), 0, 0, 118, 180},
      // Deferred entry: at the last logged contact with a time, 01:02.
      {std::nullopt, 6, 5, 0, 62},
  };
  const ContestCalendar calendar(s.log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at_minutes);
    const auto rate = live_rate(s.Grille, calendar, c.now);
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->rate_10min, c.rate_10);
    EXPECT_EQ(rate->rate_60min, c.rate_60);
    EXPECT_EQ(rate->minutes_since_last, c.since);
    EXPECT_EQ(rate->at.minutes, c.at_minutes);
  }
}

TEST_F(NightLog, RateLineFollowsTheEntryModeAndTheLanguage) {
  s.files.Dossier_langues = KOVA_SOURCE_DIR "/data/Langues";
  ScriptedView view;
  ASSERT_TRUE(choose_language(s, view, 2));
  clock.time = LocalTime{Date{2026, 12, 6}, 2, 30, 0};
  s.station.decalage_utc_minutes = -60;  // local 02:30 is 01:30 UTC
  s.log.Temps_reel = true;
  EXPECT_EQ(live_rate_line(s), "Rate: 10 min 0/h, 60 min 2/h, last QSO 0:28 ago");
  s.log.Temps_reel = false;
  EXPECT_EQ(live_rate_line(s), "Rate at 01:02: 10 min 6/h, 60 min 5/h");
  ASSERT_TRUE(choose_language(s, view, 1));
  EXPECT_EQ(live_rate_line(s), "Cadence \xE0 01:02 : 10 min 6/h, 60 min 5/h");
  clear_log(s);
  EXPECT_EQ(live_rate_line(s), "");
}

// The log window's rate line, asked for at every key and clock tick: always the text of
// live_rate_line, the log read again only when a contact, the minute, the entry mode or the
// contest dates changed.
TEST_F(NightLog, TheWindowsRateLineReadsTheLogAgainOnlyWhenWhatItCountsChanged) {
  clock.time = LocalTime{Date{2026, 12, 6}, 1, 30, 0};
  s.log.Temps_reel = true;
  std::uint64_t contacts_version = 1;
  LiveRateLine line;
  int counts = 0;
  const struct Change {
    const char* what;
    std::function<void()> make;
    bool counts_again;
  } changes[] = {
      {"first shown", [] {}, true},
      {"a tick in the same minute", [&] { clock.time.second = 40; }, false},
      {"a key in the entry row", [&] { s.Grille.setCell(QsoTable::Call, s.Grille.lastRow(), "K1"); },
       false},
      {"a contact logged",
       [&] {
         add_contact(s, {"2", "01:29", "9", "OK1AA", "599", "G", "NM", "0", "5", ""});
         ++contacts_version;
       },
       true},
      {"the next minute", [&] { clock.time.minute = 31; }, true},
      {"deferred entry", [&] { s.log.Temps_reel = false; }, true},
      {"other contest dates", [&] { s.log.Date_jour2 = "07/12/2026"; }, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    counts += c.counts_again ? 1 : 0;
    EXPECT_EQ(line.text(s, contacts_version), live_rate_line(s));
    EXPECT_EQ(line.counts(), counts);
  }
  EXPECT_FALSE(line.text(s, contacts_version).empty());
}

// The window's line reads again only the rows changed since its last count; after any edit
// a log sees it must say what a reading of the whole log says.
TEST_F(NightLog, TheWindowsRateLineAgreesWithTheWholeLogAfterEveryEdit) {
  std::mt19937 rng(160);
  const char* const days[] = {"1", "2", "05/12/2026", "06/12/2026", "", "x"};
  const char* const times[] = {"23:50", "23:59", "00:01", "00:30", "01:05", "", "99:00"};
  const char* const calls[] = {"F5AA", "G3AAA", "", "  "};
  const char* const dates[] = {"05/12/2026", "04/12/2026"};
  clock.time = LocalTime{Date{2026, 12, 6}, 1, 10, 0};
  LiveRateLine line;
  std::uint64_t contacts_version = 0;
  for (int step = 0; step < 3000; ++step) {
    QsoTable& g = s.Grille;
    const int kind = static_cast<int>(rng() % 12);
    const int row = 1 + static_cast<int>(rng() % g.lastRow());
    if (kind < 4) {  // a contact typed and completed
      g.setCell(QsoTable::Day, g.lastRow(), days[rng() % 4]);
      g.setCell(QsoTable::Time, g.lastRow(), times[rng() % 5]);
      g.setCell(QsoTable::Call, g.lastRow(), calls[0]);
      g.setRowCount(g.rowCount() + 1);
    } else if (kind < 7) {  // a cell of an older contact, or of the entry row, edited
      g.setCell(QsoTable::Time, row, times[rng() % std::size(times)]);
      g.setCell(QsoTable::Day, row, days[rng() % std::size(days)]);
    } else if (kind < 8) {
      g.setCell(QsoTable::Call, row, calls[rng() % std::size(calls)]);
    } else if (kind < 9) {  // the last rows dropped
      g.setRowCount(std::max(2, g.rowCount() - 1 - static_cast<int>(rng() % 3)));
    } else if (kind < 10) {
      s.log.Date_jour1 = dates[rng() % 2];
    } else if (kind < 11) {
      s.log.Temps_reel = !s.log.Temps_reel;
    } else {
      QsoTable other = g;  // another log put in place, as a load does
      other.setCell(QsoTable::Time, row, "00:59");
      g = other;
    }
    ++contacts_version;  // the window's model counts every change; here every step
    ASSERT_EQ(line.text(s, contacts_version), live_rate_line(s)) << "step " << step;
  }
}

TEST(BestRate, CountsTheWindowHalfOpenAndKeepsTheEarliestStart) {
  auto m = [](int minutes) { return ContactMoment{Date{2026, 12, 5}, minutes}; };
  const struct Case {
    std::vector<ContactMoment> moments;
    int window, rate, start;
  } cases[] = {
      {{m(0), m(10)}, 10, 6, 0},              // 10 is outside [0, 10)
      {{m(0), m(9)}, 10, 12, 0},
      {{m(0), m(5), m(20), m(25)}, 10, 12, 0},  // 20 and 25 as good, later
      {{m(0), m(30), m(31), m(32)}, 10, 18, 30},
      {{m(0), m(0), m(59), m(60)}, 60, 3, 0},
      {{m(100)}, 60, 1, 100},
  };
  for (const Case& c : cases) {
    const BestRate best = best_rate(c.moments, c.window);
    EXPECT_EQ(best.rate, c.rate);
    ASSERT_TRUE(best.start);
    EXPECT_EQ(best.start->minutes, c.start);
  }
  EXPECT_FALSE(best_rate({}, 10).start);
}

// The summary of the text report: QSO valides, points, multipliers and score.
std::vector<long long> report_summary(const Session& s) {
  std::ostringstream out;
  write_text_report(s, out);
  const std::string report = out.str();
  std::smatch m;
  const std::regex line("\\r\\n +(\\d+) +(\\d+) +(\\d+) +- (\\d+) -\\r\\n");
  EXPECT_TRUE(std::regex_search(report, m, line)) << report;
  if (m.empty()) return {};
  return {std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3]), std::stoll(m[4])};
}

struct SampleLogStats : ScoringTest {};

TEST_F(SampleLogStats, ScoreFiguresAreTheTextReportSummarys) {
  for (int generated : {0, 40, 130}) {
    SCOPED_TRACE(generated);
    if (generated == 0)
      export_sample::fill_sample_log(s);
    else
      export_sample::fill_generated_log(s, generated);
    Recompte(s);
    const ContestStats st = contest_stats(s);
    const std::vector<long long> summary = report_summary(s);
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_EQ(st.points, summary[1]);
    EXPECT_EQ(st.multipliers, summary[2]);
    EXPECT_EQ(st.score, summary[3]);
    EXPECT_GT(st.score, 0);
    // The hours hold every dated contact, and their last score is the log's when all are dated.
    int in_hours = 0;
    for (const HourStats& h : st.hours) in_hours += h.contacts;
    EXPECT_EQ(in_hours, st.contacts);
    EXPECT_EQ(st.hours.back().score, st.score);
  }
}

}  // namespace
