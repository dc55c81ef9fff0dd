#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/short_date.h"

struct LogFields;

// The two contest dates of a log, and the day a "Day nr" cell stands for: a day number "1"
// or "2" is that contest day's date, a date text (dd/MM/yyyy or d/M/yy) is itself. Every
// comparison of contact days goes through here, so that "1" and the date it stands for are
// the same day for the duplicate check, the worked clubs, the report and the exports.
class ContestCalendar {
 public:
  explicit ContestCalendar(const LogFields& log);
  // Day 2 not known (empty or unreadable) is the day after day 1.
  ContestCalendar(std::string_view day1, std::string_view day2);

  // The date of a cell; nullopt for a day number whose date is unknown, or other text.
  std::optional<Date> date_of(std::string_view cell) const;
  // Equal for two cells exactly when they are the same day: the date as dd/MM/yyyy when
  // the cell has one, else the cell without its outer blanks.
  std::string day_key(std::string_view cell) const;

 private:
  std::optional<Date> day1_;
  std::optional<Date> day2_;
  // The keys of the two contest days: most cells of a log name one of them, and every pass
  // over the log asks for the key of every row.
  std::string day1_key_;
  std::string day2_key_;
};

// The log's two contest dates as one text: a pass over the log that read its days with
// other dates must read them again.
std::string contest_dates_text(const LogFields& log);

// The contest dates of a log created on `first_day`: that day and the next.
void set_contest_dates(LogFields& log, const Date& first_day);
