#include "export/contact_moment.h"

#include "export/contact_date.h"
#include "logging/entry_rules.h"
#include "model/session.h"
#include "model/text_util.h"

namespace {
// ADIF takes no earlier date; the same bound holds for every export.
constexpr int kFirstYear = 1930;
}  // namespace

std::optional<Date> contact_day(const LogFields& log, const std::string& day_cell) {
  const auto day = parse_short_date(date_of_contact(log, day_cell));
  if (!day || day->year < kFirstYear) return std::nullopt;
  return day;
}

std::optional<int> contact_minutes(const std::string& time_cell) {
  const int minutes = read_time_of_day(time_cell);
  if (minutes < 0) return std::nullopt;
  return minutes;
}

bool is_contact_row(const QsoTable& g, int row) {
  return row >= 1 && row < g.lastRow() && !text::trim(g.cell(QsoTable::Call, row)).empty();
}

std::optional<ContactMoment> contact_moment(const Session& s, int row) {
  const QsoTable& g = s.Grille;
  const auto day = contact_day(s.log, g.cell(QsoTable::Day, row));
  const auto minutes = contact_minutes(g.cell(QsoTable::Time, row));
  if (!day || !minutes) return std::nullopt;
  return ContactMoment{*day, *minutes};
}

std::vector<DatedContact> dated_contacts(const Session& s) {
  std::vector<DatedContact> contacts;
  for (int r = 1; r < s.Grille.lastRow(); ++r)
    if (is_contact_row(s.Grille, r))
      if (const auto when = contact_moment(s, r)) contacts.push_back({r, *when});
  return contacts;
}

std::vector<int> undated_rows(const Session& s) {
  std::vector<int> rows;
  for (int r = 1; r < s.Grille.lastRow(); ++r)
    if (is_contact_row(s.Grille, r) && !contact_moment(s, r)) rows.push_back(r);
  return rows;
}

std::string qso_number(const QsoTable& g, int row) {
  const std::string nr = text::trim(g.cell(QsoTable::QsoNr, row));
  return nr.empty() ? std::to_string(row) : nr;
}

std::string hhmm(int minutes) { return text::pad2(minutes / 60) + text::pad2(minutes % 60); }
