/*
 * Decides whether a contact repeats an earlier one by scanning the rows above it. Calls are
 * compared as text, and days through the contest day keys of a ContestCalendar built on the log.
 * Controle_doublon also writes into the grid; repeats_earlier_contact only reads it.
 */
#include "logging/duplicate_check.h"

#include "model/contest_calendar.h"
#include "session/session.h"

bool Controle_doublon(Session& s, const std::string& call, const std::string& day) {
  QsoTable& g = s.Grille;
  const int r = g.row();
  const ContestCalendar calendar(s.log);
  const std::string day_key = calendar.day_key(day);
  // Cleared first, so a row that is no longer a duplicate loses its old mark.
  g.setCell(QsoTable::Mul, r, "");
  for (int k = 1; k < r; ++k) {
    if (g.cell(QsoTable::Call, k) != call) continue;
    // Copied from every earlier contact with this call, even one on another day. The last such row
    // above wins, unless a duplicate ends the scan first.
    for (int c : {QsoTable::Name, QsoTable::Club, QsoTable::ClubNr}) g.setCell(c, r, g.cell(c, k));
    if (calendar.day_key(g.cell(QsoTable::Day, k)) != day_key) continue;
    g.setCell(QsoTable::Mul, r, "*DUPE*");
    g.setCell(QsoTable::Pts, r, "0");
    if (r == g.lastRow()) s.display.Statictext1 = call + " = DUPE nr " + g.cell(QsoTable::QsoNr, k);
    return false;
  }
  return true;
}

bool repeats_earlier_contact(const Session& s, int r) {
  const QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  const std::string day_key = calendar.day_key(g.cell(QsoTable::Day, r));
  for (int k = 1; k < r; ++k)
    if (g.cell(QsoTable::Call, k) == g.cell(QsoTable::Call, r) &&
        calendar.day_key(g.cell(QsoTable::Day, k)) == day_key)
      return true;
  return false;
}
