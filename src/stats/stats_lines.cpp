/*
 * Turns ContestStats into text: tab-separated key and value lines for the command line, and a
 * sentence in the interface language naming the contacts outside the plotted days.
 */
#include "stats/stats_lines.h"

#include "session/session.h"
#include "model/text_util.h"
#include "stats/contest_stats.h"

namespace {

std::string iso_date(const Date& d) {
  return std::to_string(d.year) + "-" + text::pad2(d.month) + "-" + text::pad2(d.day);
}

// The QSO numbers, the first `named` of them, and how many more.
std::string numbers(const std::vector<std::string>& qsos, std::size_t named) {
  std::string list;
  // A `named` larger than the list simply names every number.
  for (std::size_t i = 0; i < qsos.size() && i < named; ++i) list += (i ? ", " : "") + qsos[i];
  if (qsos.size() > named) list += ", ... (+" + std::to_string(qsos.size() - named) + ")";
  return list;
}

std::string rate_line(const char* key, const BestRate& best) {
  std::string line = std::string(key) + "\t" + std::to_string(best.rate) + "\t";
  // With no best start, which means no dated contact, the time column shows a dash.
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
  // One line per hour: date and UTC hour, contacts, points and new multipliers; the hour's dupes
  // and score are not written.
  for (const HourStats& h : st.hours)
    out += "hour\t" + iso_date(h.day) + " " + text::pad2(h.hour) + "\t" +
           std::to_string(h.contacts) + "\t" + std::to_string(h.points) + "\t" +
           std::to_string(h.new_multipliers) + "\n";
  if (!st.outside_days.empty())
    out += "outside_days\t" + std::to_string(st.outside_days.size()) + "\t" +
           numbers(st.outside_days, st.outside_days.size()) + "\n";
  return out;
}

std::string outside_days_text(const LanguageTexts& texts, const ContestStats& st) {
  if (st.outside_days.empty()) return {};
  // The sentence names the first ten QSO numbers; with 13 outside, it shows ten numbers and then
  // ", ... (+3)".
  return texts.text(Txt::StatsOutsideDays,
                    {std::to_string(st.outside_days.size()), numbers(st.outside_days, 10)});
}
