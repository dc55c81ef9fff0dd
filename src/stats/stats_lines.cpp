#include "stats/stats_lines.h"

#include "model/text_util.h"
#include "stats/contest_stats.h"

namespace {

std::string iso_date(const Date& d) {
  return std::to_string(d.year) + "-" + text::pad2(d.month) + "-" + text::pad2(d.day);
}

std::string rate_line(const char* key, const BestRate& best) {
  std::string line = std::string(key) + "\t" + std::to_string(best.rate) + "\t";
  if (!best.start) return line + "-\n";
  const ContactMoment& m = *best.start;
  return line + iso_date(m.day) + " " + text::pad2(m.minutes / 60) + ":" +
         text::pad2(m.minutes % 60) + "\n";
}

}  // namespace

std::string stats_lines(const ContestStats& st) {
  std::string out;
  auto add = [&](const char* key, long long value) {
    out += std::string(key) + "\t" + std::to_string(value) + "\n";
  };
  add("contacts", st.contacts);
  add("dupes", st.dupes);
  add("points", st.points);
  add("multipliers", st.multipliers);
  add("score", st.score);
  out += rate_line("best_10min", st.best_10min);
  out += rate_line("best_60min", st.best_60min);
  for (const HourStats& h : st.hours)
    out += "hour\t" + iso_date(h.day) + " " + text::pad2(h.hour) + "\t" +
           std::to_string(h.contacts) + "\t" + std::to_string(h.points) + "\t" +
           std::to_string(h.new_multipliers) + "\n";
  return out;
}
