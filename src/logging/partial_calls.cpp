/*
 * Builds the partial-call strip that the session display holds for the call being typed.
 * Cherche_partiels empties the three strip fields, then fills Calls_Partiels with matching calls
 * and Calls_Partiels_source with the group of each, entry for entry. The typed call comes first,
 * then calls of this log, then master-list calls, up to kMaxPartiels in all. The log's call index
 * must follow the grid before any lookup. look_up_partials_again and Prend_partiel both end in
 * Cherche_partiels for the call cell under the cursor.
 */
#include "logging/partial_calls.h"

#include <algorithm>

#include "model/contest_calendar.h"
#include "session/session.h"
#include "model/text_util.h"

namespace {

using C = QsoTable::Column;

// Rows of call in this log other than row itself.
bool logged_elsewhere(const std::vector<int>* rows, int row) {
  // A null list or one holding only row itself gives false, so the contact being typed never
  // matches itself.
  return rows && std::any_of(rows->begin(), rows->end(), [&](int r) { return r != row; });
}

// Whether the call was worked on the contest day `day_key` in a row other than row itself.
bool worked_on(const Session& s, const ContestCalendar& calendar, const std::vector<int>* rows,
               int row, const std::string& day_key) {
  // With no day key there is nothing to compare, so no call is ever marked as worked today.
  if (!rows || day_key.empty()) return false;
  return std::any_of(rows->begin(), rows->end(), [&](int r) {
    return r != row && calendar.day_key(s.Grille.cell(C::Day, r)) == day_key;
  });
}

}  // namespace

void Cherche_partiels(Session& s, int row, const std::string& typed) {
  LogDisplay& d = s.display;
  d.Calls_Partiels.clear();
  d.Calls_Partiels_source.clear();
  d.Calls_Partiels_exact = false;
  // For example, " f5a " becomes "F5A" and is looked up, while "f" leaves the strip empty.
  const std::string part = text::upper_ascii(text::trim(typed));
  if (part.size() < 2) return;

  LogCalls& log = s.refs.aides.log_calls;
  // Brings the log index up to date with the grid, so that rows_of and index below see the cells
  // as they stand.
  log.follow(s.Grille);
  const QsoTable& g = s.Grille;
  std::string day = g.cell(C::Day, row);
  if (day.empty()) day = g.cell(C::Day, row - 1);  // deferred entry takes the day above
  const ContestCalendar calendar(s.log);
  const std::string day_key = day.empty() ? std::string() : calendar.day_key(day);

  // A log call is WorkedToday when another of its rows has the same contest day key, and Log
  // otherwise; a call from the master list is always Master.
  auto push = [&](const std::string& call, bool from_log) {
    const std::vector<int>* rows = from_log ? log.rows_of(call) : nullptr;
    d.Calls_Partiels.push_back(call);
    d.Calls_Partiels_source.push_back(!from_log                       ? PartialSource::Master
                                      : worked_on(s, calendar, rows, row, day_key) ? PartialSource::WorkedToday
                                                                     : PartialSource::Log);
  };

  const bool exact_in_log = logged_elsewhere(log.rows_of(part), row);
  // The typed call leads the strip when it is logged on another row or appears in the master list,
  // and the strip is then flagged as exact.
  if (exact_in_log || s.refs.aides.master.count(part) > 0) {
    push(part, exact_in_log);
    d.Calls_Partiels_exact = true;
  }
  auto in_log = [&](const std::string& call) {
    // Leaves out the typed call so it is not listed twice.
    return call != part && logged_elsewhere(log.rows_of(call), row);
  };
  for (const std::string& call : log.index().matching(part, kMaxPartiels, in_log)) {
    // The exact entry may already fill one slot, so this stops the log group from going past
    // kMaxPartiels.
    if (d.Calls_Partiels.size() == kMaxPartiels) return;
    push(call, true);
  }
  // For example, the exact call plus 5 log calls leaves room for 10 master calls.
  const std::size_t room = kMaxPartiels - d.Calls_Partiels.size();
  auto not_shown = [&](const std::string& call) {
    // Calls logged elsewhere belong to the log group, so they are left out of the master group.
    return call != part && !logged_elsewhere(log.rows_of(call), row);
  };
  for (const std::string& call : s.refs.aides.master.matching(part, room, not_shown)) push(call, false);
}

void look_up_partials_again(Session& s) {
  const QsoTable& g = s.Grille;
  // Only the call column of a contact row is looked up.
  if (g.col() != C::Call || g.row() < 1) return;
  Cherche_partiels(s, g.row(), g.cell(C::Call, g.row()));
}

bool Prend_partiel(Session& s) {
  QsoTable& g = s.Grille;
  if (g.col() != C::Call || s.display.Calls_Partiels.empty()) return false;
  const int r = g.row();
  const std::string call = s.display.Calls_Partiels.front();
  g.setCell(C::Call, r, call);
  g.setCell(C::Pts, r, "");  // as typing a call does
  g.setCell(C::Mul, r, "");
  s.log.Modifie = true;
  // Looks the strip up again for the call just taken, which then leads the strip as the exact
  // match.
  Cherche_partiels(s, r, call);
  return true;
}
