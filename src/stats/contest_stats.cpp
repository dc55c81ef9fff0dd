#include "stats/contest_stats.h"

#include <algorithm>
#include <utility>

#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/session.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
// Empty hours that the plot keeps inside a run of hours with contacts.
constexpr int kLongestPause = 2;

// A contact of the log as the statistics read it.
struct Counted {
  ContactMoment when;
  long long minute;  // minute_count(when)
  bool dupe;
  long long points;
  bool multiplier;
  int row = 0;
};

// The contacts that have a date and a time, in time order (log order for equal times).
std::vector<Counted> dated_in_time_order(const Session& s) {
  const QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  std::vector<Counted> contacts;
  contacts.reserve(static_cast<std::size_t>(g.lastRow()));
  // The logged contacts: the rows above the entry row that have a call.
  for (int r = 1; r < g.lastRow(); ++r) {
    if (g.cell(QsoTable::Call, r).empty()) continue;
    const auto when = contact_moment(calendar, g, r);
    if (!when) continue;
    const std::string& mul = g.cell(QsoTable::Mul, r);
    const bool dupe = marque_doublon(mul);
    contacts.push_back({*when, minute_count(*when), dupe,
                        points_of_cell(g.cell(QsoTable::Pts, r)), !mul.empty() && !dupe, r});
  }
  std::stable_sort(contacts.begin(), contacts.end(),
                   [](const Counted& a, const Counted& b) { return a.minute < b.minute; });
  return contacts;
}

// Points and multipliers summed in time order; the score they make.
struct Running {
  long long points = 0;
  int multipliers = 0;
  void add(const Counted& c) {
    points = saturating_add(points, c.points);
    multipliers += c.multiplier ? 1 : 0;
  }
  long long score() const { return saturating_mul(points, multipliers); }
};

std::vector<HourStats> hours_of(const std::vector<Counted>& contacts) {
  std::vector<HourStats> hours;
  Running running;
  for (const Counted& c : contacts) {
    const int hour = c.when.minutes / 60;
    if (hours.empty() || hours.back().day != c.when.day || hours.back().hour != hour)
      hours.push_back(HourStats{c.when.day, hour});
    HourStats& h = hours.back();
    ++h.contacts;
    h.dupes += c.dupe ? 1 : 0;
    h.points = saturating_add(h.points, c.points);
    h.new_multipliers += c.multiplier ? 1 : 0;
    running.add(c);
    h.score = running.score();
  }
  return hours;
}

long long hour_count(const HourStats& h) { return day_number(h.day) * 24 + h.hour; }

// The first and last day number of the plot: the log's two contest dates when day 2 is day 1
// or the day after it; else day 1 and the day after it; with no day 1, the day that holds
// the most contacts and the day after it.
std::pair<long long, long long> plotted_days(const Session& s, const std::vector<Counted>& contacts) {
  const ContestCalendar calendar(s.log);
  const std::optional<Date> day1 = calendar.date_of("1");
  const std::optional<Date> day2 = calendar.date_of("2");
  if (day1 && day2 && day_number(*day2) >= day_number(*day1) &&
      day_number(*day2) - day_number(*day1) <= 1)
    return {day_number(*day1), day_number(*day2)};
  long long busiest = 0;
  std::size_t most = 0;
  // In time order, so one day's contacts are together.
  for (std::size_t i = 0, j = 0; i < contacts.size(); i = j) {
    const long long day = day_number(contacts[i].when.day);
    for (j = i; j < contacts.size() && day_number(contacts[j].when.day) == day;) ++j;
    if (j - i > most) {
      most = j - i;
      busiest = day;
    }
  }
  if (day1) busiest = day_number(*day1);
  return {busiest, busiest + 1};
}

// The contacts of the plotted days; the QSO numbers of the others.
std::vector<Counted> within_days(const Session& s, const std::vector<Counted>& contacts,
                                 std::vector<std::string>& outside) {
  const auto [first, last] = plotted_days(s, contacts);
  std::vector<Counted> kept;
  kept.reserve(contacts.size());
  for (const Counted& c : contacts) {
    const long long day = day_number(c.when.day);
    if (day >= first && day <= last)
      kept.push_back(c);
    else
      outside.push_back(qso_number(s.Grille, c.row));
  }
  return kept;
}

std::vector<TenMinutes> ten_minutes_of(const std::vector<Counted>& contacts,
                                       const std::vector<HourStats>& hours) {
  std::vector<TenMinutes> slots;
  // Every hour of a run of hours with contacts, across midnight too; more than
  // kLongestPause empty hours end a run, and the next run follows at once.
  for (std::size_t first = 0; first < hours.size();) {
    std::size_t last = first;
    while (last + 1 < hours.size() &&
           hour_count(hours[last + 1]) - hour_count(hours[last]) <= kLongestPause + 1)
      ++last;
    for (long long hour = hour_count(hours[first]); hour <= hour_count(hours[last]); ++hour) {
      const Date day = add_days(hours[first].day, static_cast<int>(hour / 24 - hour_count(hours[first]) / 24));
      for (int minute = 0; minute < 60; minute += 10)
        slots.push_back(TenMinutes{ContactMoment{day, static_cast<int>(hour % 24) * 60 + minute}});
    }
    first = last + 1;
  }
  Running running;
  std::size_t next = 0;
  for (TenMinutes& slot : slots) {
    const long long end = minute_count(slot.start) + 10;
    for (; next < contacts.size() && contacts[next].minute < end; ++next) {
      ++slot.contacts;
      running.add(contacts[next]);
    }
    slot.score = running.score();
  }
  return slots;
}

}  // namespace

long long minute_count(const ContactMoment& m) {
  return day_number(m.day) * kMinutesPerDay + m.minutes;
}

BestRate best_rate(const std::vector<ContactMoment>& sorted, int window_minutes) {
  BestRate best;
  std::size_t end = 0;
  for (std::size_t start = 0; start < sorted.size(); ++start) {
    const long long limit = minute_count(sorted[start]) + window_minutes;
    end = std::max(end, start);
    while (end < sorted.size() && minute_count(sorted[end]) < limit) ++end;
    const int rate = static_cast<int>(end - start) * 60 / window_minutes;
    if (rate > best.rate) best = BestRate{rate, sorted[start]};
  }
  return best;
}

ContestStats contest_stats(const Session& s) {
  ContestStats st;
  const QsoTable& g = s.Grille;
  // The logged contacts only: a call typed on the entry row is no contact yet.
  Running total;
  for (int r = 1; r < g.lastRow(); ++r) {
    if (g.cell(QsoTable::Call, r).empty()) continue;
    ++st.contacts;
    const std::string& mul = g.cell(QsoTable::Mul, r);
    const bool dupe = marque_doublon(mul);
    st.dupes += dupe ? 1 : 0;
    total.add(Counted{{}, 0, dupe, points_of_cell(g.cell(QsoTable::Pts, r)), !mul.empty() && !dupe});
  }
  st.points = total.points;
  st.multipliers = total.multipliers;
  st.score = total.score();
  const std::vector<Counted> contacts = dated_in_time_order(s);
  std::vector<ContactMoment> moments;
  moments.reserve(contacts.size());
  for (const Counted& c : contacts) moments.push_back(c.when);
  st.best_10min = best_rate(moments, 10);
  st.best_60min = best_rate(moments, 60);
  st.hours = hours_of(contacts);
  // The plot's bars cover the contest days only: a date typed years off is named, not
  // drawn across the years between.
  const std::vector<Counted> plotted = within_days(s, contacts, st.outside_days);
  st.ten_minutes = ten_minutes_of(plotted, hours_of(plotted));
  return st;
}
