/*
 * Reads a grid row's day and time cells into one moment, so every export writes, or leaves out,
 * the same rows. A ContestCalendar built from the log maps day cells to dates, and day_from
 * rejects years before 1930. dated_contacts and undated_rows split the contact rows between them,
 * in log order.
 */
#include "export/contact_moment.h"

#include "export/contact_date.h"
#include "logging/entry_rules.h"
#include "model/contest_calendar.h"
#include "session/session.h"
#include "model/text_util.h"

namespace {
// ADIF takes no earlier date; the same bound holds for every export.
constexpr int kFirstYear = 1930;
}  // namespace

namespace {
// Both contact_day and contact_moment go through this, so the 1930 bound holds whichever path
// reads a day.
std::optional<Date> day_from(const ContestCalendar& calendar, const std::string& day_cell) {
  const auto day = calendar.date_of(day_cell);
  if (!day || day->year < kFirstYear) return std::nullopt;
  return day;
}
}  // namespace

std::optional<Date> contact_day(const LogFields& log, const std::string& day_cell) {
  return day_from(ContestCalendar(log), day_cell);
}

std::optional<int> contact_minutes(const std::string& time_cell) {
  const int minutes = read_time_of_day(time_cell);
  if (minutes < 0) return std::nullopt;
  return minutes;
}

bool is_contact_row(const QsoTable& g, int row) {
  // Rows below 1 and from lastRow on are never contacts, and a call made only of blanks counts as
  // empty.
  return row >= 1 && row < g.lastRow() && !text::trim(g.cell(QsoTable::Call, row)).empty();
}

std::optional<ContactMoment> contact_moment(const ContestCalendar& calendar, const QsoTable& g,
                                            int row) {
  const auto day = day_from(calendar, g.cell(QsoTable::Day, row));
  const auto minutes = contact_minutes(g.cell(QsoTable::Time, row));
  if (!day || !minutes) return std::nullopt;
  return ContactMoment{*day, *minutes};
}

std::optional<ContactMoment> contact_moment(const Session& s, int row) {
  return contact_moment(ContestCalendar(s.log), s.Grille, row);
}

std::vector<DatedContact> dated_contacts(const Session& s) {
  // One calendar serves the whole pass instead of one being built per row.
  const ContestCalendar calendar(s.log);
  std::vector<DatedContact> contacts;
  for (int r = 1; r < s.Grille.lastRow(); ++r)
    if (is_contact_row(s.Grille, r))
      if (const auto when = contact_moment(calendar, s.Grille, r)) contacts.push_back({r, *when});
  return contacts;
}

// Each contact row lands either here or in dated_contacts, never both.
std::vector<int> undated_rows(const Session& s) {
  std::vector<int> rows;
  for (int r = 1; r < s.Grille.lastRow(); ++r)
    if (is_contact_row(s.Grille, r) && !contact_moment(s, r)) rows.push_back(r);
  return rows;
}

std::string qso_number(const QsoTable& g, int row) {
  const std::string nr = text::trim(g.cell(QsoTable::QsoNr, row));
  // An empty or blank number falls back to the row index.
  return nr.empty() ? std::to_string(row) : nr;
}

// For example, 545 minutes gives "0905".
std::string hhmm(int minutes) { return text::pad2(minutes / 60) + text::pad2(minutes % 60); }
