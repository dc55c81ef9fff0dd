/*
 * Resolves the day cells of a log to dates and comparison keys, using the log's two contest dates
 * read once at construction. day_key is the comparison path. It answers the day numbers and the
 * contest days' own keys without parsing, and parses any other text.
 */
#include "model/contest_calendar.h"

#include "model/session_fields.h"
#include "model/text_util.h"

ContestCalendar::ContestCalendar(const LogFields& log)
    : ContestCalendar(log.Date_jour1, log.Date_jour2) {}

ContestCalendar::ContestCalendar(std::string_view day1, std::string_view day2)
    : day1_(parse_short_date(day1)), day2_(parse_short_date(day2)) {
  // Day 2 is derived only when day 1 is readable; if neither day is readable, both dates and both
  // keys stay empty.
  if (!day2_ && day1_) day2_ = add_days(*day1_, 1);
  if (day1_) day1_key_ = format_short_date(*day1_);
  if (day2_) day2_key_ = format_short_date(*day2_);
}

std::optional<Date> ContestCalendar::date_of(std::string_view cell) const {
  const std::string day = text::trim(cell);
  if (day == "1") return day1_;
  if (day == "2") return day2_;
  return parse_short_date(day);
}

std::string ContestCalendar::day_key(std::string_view cell) const {
  const std::string_view day = text::trim_view(cell);
  // A contest day's date as the program writes it is its own key: no need to read it.
  if (day1_ && (day == "1" || day == day1_key_)) return day1_key_;
  if (day2_ && (day == "2" || day == day2_key_)) return day2_key_;
  if (auto date = date_of(day)) return format_short_date(*date);
  // Text that is not a date is returned trimmed, so it equals only identical text.
  return std::string(day);
}

std::string contest_dates_text(const LogFields& log) {
  return log.Date_jour1 + "|" + log.Date_jour2;
}

void set_contest_dates(LogFields& log, const Date& first_day) {
  log.Date_jour1 = format_short_date(first_day);
  log.Date_jour2 = format_short_date(add_days(first_day, 1));
}
