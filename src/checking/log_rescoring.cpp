/*
 * Scores a received log by laying its contacts into the session's log table and letting the
 * program's own counting run over them. LaidCells turns each pooled text into its cell form, and
 * each minute of the day into its time string, once, so every log rescored reuses them.
 * rescore_log empties the session log, writes one row per kept contact, sets the contest dates,
 * runs the club check and then the count, and reads each row's points and duplicate mark back from
 * the table. Each call overwrites the session's log and station, so calls must run one after
 * another.
 */
#include "checking/log_rescoring.h"

#include "import/contact_row.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "logging/station_count.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/session.h"

LaidCells::LaidCells(const TextPool& texts) {
  // One vector per laid kind, indexed by TextId, so cell(which, id) is a plain lookup with no
  // formatting.
  for (std::size_t which = 0; which < cells_.size(); ++which) {
    cells_[which].reserve(texts.size());
    for (TextId id = 0; id < texts.size(); ++id)
      cells_[which].push_back(laid_cell(static_cast<LaidText>(which), texts.text(id)));
  }
  // 1440 strings, one per minute; time() falls back to laid_time for any minute outside 0 to 1439.
  for (int minute = 0; minute < 24 * 60; ++minute) times_.push_back(laid_time(minute));
}

namespace {

// A contact laid as lay_contact_row lays it, from cells made once; day is its date's cell.
void lay_row(QsoTable& g, int r, const ReceivedContact& c, const std::string& day, const LaidCells& cells) {
  // The day string is formatted by the caller only when the date changes, so a run of contacts on
  // one day shares it.
  g.setCell(QsoTable::Day, r, day);
  g.setCell(QsoTable::Time, r, cells.time(c.minutes));
  g.setCell(QsoTable::QsoNr, r, std::to_string(r));
  g.setCell(QsoTable::Call, r, cells.cell(LaidText::Call, c.call));
  g.setCell(QsoTable::Rst, r, cells.cell(LaidText::Rst, c.rst));
  g.setCell(QsoTable::Name, r, cells.cell(LaidText::Name, c.name));
  g.setCell(QsoTable::Club, r, cells.cell(LaidText::Club, c.club));
  g.setCell(QsoTable::ClubNr, r, cells.cell(LaidText::Nr, c.nr));
}

}  // namespace

Rescored rescore_log(Session& s, const StationLog& log, const LaidCells& cells, const Date& first_day,
                     const std::vector<bool>* keep) {
  // The station call is set before the count so the log is counted as that station's own.
  s.station.indicatif = log.call;
  QsoTable& g = s.Grille;
  reset_log(s);
  g.writeHeaders();
  const std::vector<ReceivedContact>& contacts = log.contacts;
  std::vector<std::size_t> laid;
  laid.reserve(contacts.size());
  // laid maps table rows to contacts: row r holds contact laid[r-1], e.g. keep = {1,0,1} gives
  // laid = {0,2}.
  for (std::size_t i = 0; i < contacts.size(); ++i)
    if (!keep || (*keep)[i]) laid.push_back(i);
  const int n = static_cast<int>(laid.size());
  // Rows 1 to n take the contacts and row n+1 is left empty with the next number, so 3 kept
  // contacts give 5 rows.
  g.setRowCount(n + 2);
  // A date of all zeros matches no contact's date, so the first row always gets its day cell
  // formatted.
  Date day{0, 0, 0};
  std::string day_cell;
  for (int r = 1; r <= n; ++r) {
    const ReceivedContact& c = contacts[laid[static_cast<std::size_t>(r - 1)]];
    if (c.date() != day) {
      day = c.date();
      day_cell = format_short_date(day);
    }
    lay_row(g, r, c, day_cell, cells);
  }
  g.clearRow(n + 1);
  g.setCell(QsoTable::QsoNr, n + 1, std::to_string(n + 1));
  // Every log gets the same first day, so all are counted over the same contest days.
  set_contest_dates(s.log, first_day);
  // Counted as an imported log is: the club check of a typed contact on every row, then
  // the count with the station's own country.
  check_laid_clubs(s);
  count_log_of_its_station(s);

  Rescored out;
  // Sized to the whole log, not to the laid rows, so a left-out contact reads as 0 points and not
  // a duplicate, and callers index by contact.
  out.points.assign(contacts.size(), 0);
  out.dupe.assign(contacts.size(), false);
  for (int r = 1; r <= n; ++r) {
    const std::size_t i = laid[static_cast<std::size_t>(r - 1)];
    out.points[i] = points_of_cell(g.cell(QsoTable::Pts, r));
    out.dupe[i] = marque_doublon(g.cell(QsoTable::Mul, r));
    // Only rows with a call count as contacts.
    if (!g.cell(QsoTable::Call, r).empty()) ++out.score.qsos;
  }
  out.score.valid = s.log.Qso_valides;
  out.score.points = s.log.Total_pts;
  out.score.multipliers = s.log.Total_multis;
  // saturating_mul keeps a large points-by-multipliers product from overflowing.
  out.score.score = saturating_mul(s.log.Total_pts, s.log.Total_multis);
  return out;
}
