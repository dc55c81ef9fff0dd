#include "stats/live_rate.h"

#include <algorithm>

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

std::optional<LiveRate> live_rate(const QsoTable& g, const ContestCalendar& calendar,
                                  std::optional<ContactMoment> now) {
  std::optional<LiveRate> rate;
  long long end = 0;
  std::optional<long long> last;  // the latest contact up to the end
  int in_10 = 0, in_60 = 0;
  for (int r = g.lastRow() - 1; r >= 1; --r) {
    if (text::trim(g.cell(QsoTable::Call, r)).empty()) continue;
    const auto when = contact_moment(calendar, g, r);
    if (!when) continue;
    const long long t = minute_count(*when);
    if (!rate) {
      rate = LiveRate{now.value_or(*when)};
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

std::string live_rate_line(const Session& s) {
  std::optional<ContactMoment> now;
  if (s.log.Temps_reel) {
    const LocalTime utc = utc_of(s.clock->now(), s.station.decalage_utc_minutes);
    now = ContactMoment{utc.date, utc.hour * 60 + utc.minute};
  }
  const auto rate = live_rate(s.Grille, ContestCalendar(s.log), now);
  if (!rate) return {};
  const std::vector<std::string> values{std::to_string(rate->rate_10min),
                                        std::to_string(rate->rate_60min),
                                        now ? hours_minutes(rate->minutes_since_last)
                                            : text::pad2(rate->at.minutes / 60) + ":" +
                                                  text::pad2(rate->at.minutes % 60)};
  return s.textes.text(now ? Txt::StatsRateLine : Txt::StatsRateLineDeferred, values);
}
