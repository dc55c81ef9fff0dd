/*
 * Decides how much of the points column a full count may keep. first_row_to_score compares the
 * basis saved by points_counted with the current session and the grid's change marks.
 * points_counted has to run after the count writes its cells.
 */
#include "logging/kept_points.h"

#include "model/contest_calendar.h"
#include "session/session.h"

int first_row_to_score(const Session& s) {
  const PointsBasis& b = s.progress.points;
  const bool same_basis = b.counted && b.station_dxcc == s.station.dxcc &&
                          b.station_continent == s.station.continent &&
                          b.contest_dates == contest_dates_text(s.log) &&
                          b.countries == s.refs.Table_pays.stamp() &&
                          b.officials == s.refs.Liste_officiels;
  if (!same_basis) return 1;
  const int changed = s.Grille.changes().changedFrom(RowChangeMarks::Points);
  // A value below 1 is read as row 1.
  return changed < 1 ? 1 : changed;
}

void points_counted(const Session& s) {
  PointsBasis& b = s.progress.points;
  b.counted = true;
  b.station_dxcc = s.station.dxcc;
  b.station_continent = s.station.continent;
  b.contest_dates = contest_dates_text(s.log);
  b.countries = s.refs.Table_pays.stamp();
  b.officials = s.refs.Liste_officiels;
  s.Grille.changes().caughtUp(RowChangeMarks::Points);
}
