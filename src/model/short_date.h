#pragma once
#include <optional>
#include <string>
#include <string_view>

// A calendar date and the program's short date text dd/MM/yyyy.
struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
  friend bool operator==(const Date&, const Date&) = default;
  friend auto operator<=>(const Date&, const Date&) = default;
};

std::string format_short_date(const Date& d);
// Reads dd/MM/yyyy (also d/M/yy); nullopt when the text is not a real date.
std::optional<Date> parse_short_date(std::string_view text);
// Days since 1 January of year 1, so that dates compare and count as numbers.
long long day_number(const Date& d);
// The date days later (earlier when negative).
Date add_days(Date d, int days);
