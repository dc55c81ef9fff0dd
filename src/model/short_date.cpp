/*
 * Converts dates to and from day/month/year text, numbers them on the Gregorian calendar and moves
 * them by whole days.
 */
#include "model/short_date.h"

#include "model/text_util.h"

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12; 2000 is a leap year, 1900 is not.
  return m == 2 && leap(y) ? 29 : days[m - 1];
}
}  // namespace

std::string format_short_date(const Date& d) {
  std::string year = std::to_string(d.year);
  while (year.size() < 4) year = "0" + year;
  return text::pad2(d.day) + "/" + text::pad2(d.month) + "/" + year;
}

std::optional<Date> parse_short_date(std::string_view s) {
  std::string t = text::trim(s);
  auto p1 = t.find('/');
  if (p1 == std::string::npos) return std::nullopt;
  auto p2 = t.find('/', p1 + 1);
  if (p2 == std::string::npos) return std::nullopt;
  auto all_digits = [](std::string_view v) {
    if (v.empty() || v.size() > 4) return false;
    for (char c : v)
      if (c < '0' || c > '9') return false;
    return true;
  };
  std::string_view sv = t;
  auto d = sv.substr(0, p1), m = sv.substr(p1 + 1, p2 - p1 - 1), y = sv.substr(p2 + 1);
  // Each part must be one to four digits.
  if (!all_digits(d) || !all_digits(m) || !all_digits(y)) return std::nullopt;
  Date date{text::to_int_or(y, 0), text::to_int_or(m, 0), text::to_int_or(d, 0)};
  // 5/3/26 gives the year 2026; a three-digit year stays as typed.
  if (y.size() <= 2) date.year += 2000;
  // The month is checked first, so days_in_month stays inside its table; 29/02/2025 is refused.
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > days_in_month(date.year, date.month))
    return std::nullopt;
  return date;
}

long long day_number(const Date& d) {
  long long y = d.year - 1;
  // Days of all earlier years, so 1 January of year 1 is day 1.
  long long days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < d.month; ++m) days += days_in_month(d.year, m);
  return days + d.day;
}

Date add_days(Date d, int days) {
  for (; days > 0; --days) {
    if (++d.day > days_in_month(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  }
  for (; days < 0; ++days) {
    // Steps back one day at a time: from 1/3/2024, one day back reaches 29/2/2024.
    if (--d.day < 1) {
      if (--d.month < 1) {
        d.month = 12;
        --d.year;
      }
      d.day = days_in_month(d.year, d.month);
    }
  }
  return d;
}
