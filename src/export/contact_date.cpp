#include "export/contact_date.h"

#include "model/session.h"
#include "model/short_date.h"
#include "model/text_util.h"

std::string date_of_contact(const LogFields& log, const std::string& day_cell) {
  std::string day = text::trim(day_cell);
  if (day == "1" && !log.Date_jour1.empty()) return log.Date_jour1;
  if (day == "2") {
    if (!log.Date_jour2.empty()) return log.Date_jour2;
    // A log typed afterwards may never have been opened on its second day: that day is
    // then the one after day 1, rather than a contact with no date in the exports.
    if (auto first = parse_short_date(log.Date_jour1)) return format_short_date(add_days(*first, 1));
  }
  return day_cell;
}

std::string year_of_date(const std::string& date) {
  if (date.size() == 8) return "20" + text::mid(date, 7, 2);
  return text::mid(date, 7, 4);
}
