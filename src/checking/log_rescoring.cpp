#include "checking/log_rescoring.h"

#include "import/contact_row.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "logging/station_count.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "session/session.h"

Rescored rescore_log(Session& s, const StationLog& log, const TextPool& texts, const Date& first_day,
                     const std::vector<bool>* keep) {
  s.station.indicatif = log.call;
  QsoTable& g = s.Grille;
  reset_log(s);
  g.writeHeaders();
  const std::vector<ReceivedContact>& contacts = log.contacts;
  std::vector<std::size_t> laid;
  laid.reserve(contacts.size());
  for (std::size_t i = 0; i < contacts.size(); ++i)
    if (!keep || (*keep)[i]) laid.push_back(i);
  const int n = static_cast<int>(laid.size());
  g.setRowCount(n + 2);
  for (int r = 1; r <= n; ++r)
    lay_contact_row(g, r, imported_contact(contacts[laid[static_cast<std::size_t>(r - 1)]], texts));
  g.clearRow(n + 1);
  g.setCell(QsoTable::QsoNr, n + 1, std::to_string(n + 1));
  set_contest_dates(s.log, first_day);
  // Counted as an imported log is: the club check of a typed contact on every row, then
  // the count with the station's own country.
  check_laid_clubs(s);
  count_log_of_its_station(s);

  Rescored out;
  out.points.assign(contacts.size(), 0);
  out.dupe.assign(contacts.size(), false);
  for (int r = 1; r <= n; ++r) {
    const std::size_t i = laid[static_cast<std::size_t>(r - 1)];
    out.points[i] = points_of_cell(g.cell(QsoTable::Pts, r));
    out.dupe[i] = marque_doublon(g.cell(QsoTable::Mul, r));
    if (!g.cell(QsoTable::Call, r).empty()) ++out.score.qsos;
  }
  out.score.valid = s.log.Qso_valides;
  out.score.points = s.log.Total_pts;
  out.score.multipliers = s.log.Total_multis;
  out.score.score = saturating_mul(s.log.Total_pts, s.log.Total_multis);
  return out;
}
