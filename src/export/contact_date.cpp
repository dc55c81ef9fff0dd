/*
 * Turns a log's "Day nr" cell into the date text the exports write, and reads the year back from
 * such a text.
 */
#include "export/contact_date.h"

#include "model/contest_calendar.h"
#include "model/text_util.h"

std::string date_of_contact(const LogFields& log, const std::string& day_cell) {
  if (auto date = ContestCalendar(log).date_of(day_cell)) return format_short_date(*date);
  return day_cell;
}

std::string year_of_date(const std::string& date) {
  // For example, "05/03/24" gives "2024".
  if (date.size() == 8) return "20" + text::mid(date, 7, 2);
  return text::mid(date, 7, 4);
}
