#pragma once
#include <string>

struct LogFields;

// The date an export writes for a "Day nr" cell: a contest-day number "1" or "2" stands
// for Date_jour1 or Date_jour2 when that date is known (day 2 with no Date_jour2 is the day
// after Date_jour1); any other cell is used as it is.
std::string date_of_contact(const LogFields& log, const std::string& day_cell);

// The year of a dd/MM/yyyy text; a dd/MM/yy text (8 characters) gives "20" + yy.
std::string year_of_date(const std::string& date);
