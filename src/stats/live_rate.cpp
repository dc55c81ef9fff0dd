#include "stats/live_rate.h"

#include <algorithm>
#include <limits>

#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "stats/contest_stats.h"

namespace {

std::string hours_minutes(int minutes) {
  return std::to_string(minutes / 60) + ":" + text::pad2(minutes % 60);
}

}  // namespace

namespace {

// The rate read from the end of the log: minute_of(row) is a logged row's minute count, or
// nothing for a row with no call, date or time; moment_of(row) its moment.
template <class MinuteOf, class MomentOf>
std::optional<LiveRate> rate_from_end(int entry_row, MinuteOf minute_of, MomentOf moment_of,
                                      std::optional<ContactMoment> now) {
  std::optional<LiveRate> rate;
  long long end = 0;
  std::optional<long long> last;  // the latest contact up to the end
  int in_10 = 0, in_60 = 0;
  for (int r = entry_row - 1; r >= 1; --r) {
    const std::optional<long long> when = minute_of(r);
    if (!when) continue;
    const long long t = *when;
    if (!rate) {
      rate = LiveRate{now.value_or(moment_of(r))};
      end = minute_count(rate->at);
    }
    if (t > end) continue;  // after the clock's time: not yet
    last = std::max(last.value_or(t), t);
    if (t <= end - 60) break;
    in_60 += 1;
    in_10 += t > end - 10 ? 1 : 0;
  }
  if (!rate) return rate;
  rate->rate_10min = in_10 * 6;
  rate->rate_60min = in_60;
  rate->minutes_since_last = last ? static_cast<int>(end - *last) : 0;
  return rate;
}

std::optional<long long> row_minute(const QsoTable& g, const ContestCalendar& calendar, int r) {
  if (text::trim_view(g.cell(QsoTable::Call, r)).empty()) return std::nullopt;
  const auto when = contact_moment(calendar, g, r);
  if (!when) return std::nullopt;
  return minute_count(*when);
}

constexpr long long kNoMinute = std::numeric_limits<long long>::min();

}  // namespace

std::optional<LiveRate> live_rate(const QsoTable& g, const ContestCalendar& calendar,
                                  std::optional<ContactMoment> now) {
  return rate_from_end(
      g.lastRow(), [&](int r) { return row_minute(g, calendar, r); },
      [&](int r) { return *contact_moment(calendar, g, r); }, now);
}

namespace {

// The moment the rate is counted at: the clock's UTC minute in real-time entry; none in
// deferred entry, where the last logged contact's time stands for it.
std::optional<ContactMoment> rate_moment(const Session& s) {
  if (!s.log.Temps_reel) return std::nullopt;
  const LocalTime utc = utc_of(s.clock->now(), s.station.decalage_utc_minutes);
  return ContactMoment{utc.date, utc.hour * 60 + utc.minute};
}

std::string rate_text(const Session& s, const std::optional<LiveRate>& rate, bool real_time) {
  if (!rate) return {};
  const std::vector<std::string> values{std::to_string(rate->rate_10min),
                                        std::to_string(rate->rate_60min),
                                        real_time ? hours_minutes(rate->minutes_since_last)
                                                  : text::pad2(rate->at.minutes / 60) + ":" +
                                                        text::pad2(rate->at.minutes % 60)};
  return s.textes.text(real_time ? Txt::StatsRateLine : Txt::StatsRateLineDeferred, values);
}

}  // namespace

std::string live_rate_line(const Session& s) {
  const std::optional<ContactMoment> now = rate_moment(s);
  return rate_text(s, live_rate(s.Grille, ContestCalendar(s.log), now), now.has_value());
}

std::string LiveRateLine::text(const Session& s, std::uint64_t contacts_version) {
  const std::optional<ContactMoment> now = rate_moment(s);
  const std::optional<long long> minute =
      now ? std::optional<long long>(minute_count(*now)) : std::nullopt;
  if (!counted_ || contacts_version != version_ || minute != minute_ ||
      contest_dates_text(s.log) != dates_) {
    rate_ = countRows(s, now);
    counted_ = true;
    version_ = contacts_version;
    minute_ = minute;
    dates_ = contest_dates_text(s.log);
    ++counts_;
  }
  return rate_text(s, rate_, now.has_value());
}

std::optional<LiveRate> LiveRateLine::countRows(const Session& s,
                                                std::optional<ContactMoment> now) {
  const QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  // The minutes of the rows above the first one changed are still right, unless the
  // contest dates they were read with changed.
  const bool same_dates = counted_ && contest_dates_text(s.log) == dates_;
  const int entry = g.lastRow();
  const int from = same_dates ? std::max(1, g.changes().changedFrom(RowChangeMarks::Rate)) : 1;
  minutes_.resize(static_cast<std::size_t>(std::max(entry, 1)));
  for (int r = from; r < entry; ++r)
    minutes_[static_cast<std::size_t>(r)] = row_minute(g, calendar, r).value_or(kNoMinute);
  g.changes().caughtUp(RowChangeMarks::Rate);
  return rate_from_end(
      entry,
      [&](int r) {
        const long long t = minutes_[static_cast<std::size_t>(r)];
        return t == kNoMinute ? std::nullopt : std::optional<long long>(t);
      },
      [&](int r) { return *contact_moment(calendar, g, r); }, now);
}
