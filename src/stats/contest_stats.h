#pragma once
#include <optional>
#include <string>
#include <vector>

#include "export/contact_moment.h"
#include "model/short_date.h"

struct Session;

// One UTC clock hour of the contest that holds contacts.
struct HourStats {
  Date day;
  int hour = 0;  // 0..23 UTC
  int contacts = 0;
  int dupes = 0;
  long long points = 0;
  int new_multipliers = 0;
  // Points times multipliers of the contacts up to the end of this hour.
  long long score = 0;
};

// The best rate over a window of time and the contact that starts it.
struct BestRate {
  int rate = 0;  // contacts per hour
  std::optional<ContactMoment> start;
};

// Ten minutes of the plot: its first minute and what it holds.
struct TenMinutes {
  ContactMoment start;
  int contacts = 0;
  long long score = 0;  // as HourStats::score, at the end of these ten minutes
};

// The figures of a counted log (Recompte before), of its logged contacts only (the rows
// above the entry row that have a call): the totals are those of the text report when
// every contact is dated; the rest reads the contacts that have a date and a time, dated by
// the contest calendar.
struct ContestStats {
  int contacts = 0;  // logged rows with a call
  int dupes = 0;
  long long points = 0;
  int multipliers = 0;
  long long score = 0;
  BestRate best_10min;
  BestRate best_60min;
  std::vector<HourStats> hours;  // in time order
  // Every ten minutes of the runs of hours with contacts, from a run's first contact's hour
  // to its last contact's hour, across midnight; up to two empty hours stay inside a run,
  // a longer pause ends it and the next run follows at once (two nights one after the
  // other).
  // The plot covers the contest days only (the log's two dates; without them, the day that
  // holds the most contacts and the next): at most two days of bars whatever the dates
  // typed. A dated contact outside them is counted above but not plotted; here are their
  // QSO numbers, in time order.
  std::vector<TenMinutes> ten_minutes;
  std::vector<std::string> outside_days;
};

// A moment as minutes since the start of year 1, so that moments compare and subtract.
long long minute_count(const ContactMoment& m);

// The best rate of a window: for every start that is a contact's time, the contacts whose
// time t has start <= t < start + window_minutes, scaled to an hour; the largest, at its
// earliest start. Moments in time order.
BestRate best_rate(const std::vector<ContactMoment>& sorted, int window_minutes);

ContestStats contest_stats(const Session& s);
