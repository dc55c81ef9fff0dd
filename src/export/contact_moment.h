#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/short_date.h"

struct LogFields;
struct Session;
class ContestCalendar;
class QsoTable;

// When a contact was made, as every export reads it from the grid: the text report, the
// ADIF file and the Cabrillo log write the same date and time for a row, or leave the row
// out of all three.
struct ContactMoment {
  Date day;
  int minutes = 0;  // of the UTC day
};

// The date of a "Day nr" cell: a date text, or a contest-day number through the log's
// contest dates (see date_of_contact); nullopt when it gives no real date from 1930 on.
std::optional<Date> contact_day(const LogFields& log, const std::string& day_cell);
// The time of a "Time " cell read as the entry check reads it ("H:MM" or "HH:MM", seconds
// allowed and dropped), in minutes of the day; nullopt otherwise. Four digits without the
// colon are not read: the grid never writes them, and the operator is shown the row.
std::optional<int> contact_minutes(const std::string& time_cell);

// A contact row: above the entry row, with a call.
bool is_contact_row(const QsoTable& g, int row);
// The moment of a contact row; nullopt when its date or its time cannot be read.
std::optional<ContactMoment> contact_moment(const Session& s, int row);
// The same through a calendar made once, for a pass over the whole log.
std::optional<ContactMoment> contact_moment(const ContestCalendar& calendar, const QsoTable& g,
                                            int row);
// A contact row the exports write, with its moment.
struct DatedContact {
  int row;
  ContactMoment when;
};
// The contact rows that have a moment, in log order: the contacts every export writes.
std::vector<DatedContact> dated_contacts(const Session& s);
// The contact rows that have no moment, in log order; the exports leave them out.
std::vector<int> undated_rows(const Session& s);
// The QSO number a row shows (its place in the log when a hand-edited file lost it).
std::string qso_number(const QsoTable& g, int row);

// "HHMM", as ADIF and Cabrillo write a time.
std::string hhmm(int minutes);
