#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "logging/call_day.h"
#include "logging/kept_points.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/session.h"

// A contact repeats an earlier one when both have the same call on the same contest day;
// every other contact with a call scores the points of its call. The multiplier pass and
// the sums then read those marks, as after a contact typed at the end of the log.
void Recompte(Session& s) {
  QsoTable& g = s.Grille;
  s.log.recount_pending = false;
  const ContestCalendar calendar(s.log);
  const int last = g.lastRow();
  const int kept = first_row_to_score(s);
  // The views point into cells 3 and into the day keys, which nothing below changes.
  std::vector<std::string> day_keys(static_cast<std::size_t>(last) + 1);
  std::unordered_set<CallDay, CallDayHash> contacts;
  contacts.reserve(static_cast<std::size_t>(last));
  // Calls repeat through a log: each is looked up once.
  std::unordered_map<std::string_view, std::string> points;
  for (int r = 1; r <= last; ++r) {
    const std::string& call = g.cell(QsoTable::Call, r);
    if (call.empty()) continue;
    day_keys[r] = calendar.day_key(g.cell(QsoTable::Day, r));
    if (!contacts.emplace(call, day_keys[r]).second) {
      g.setCell(QsoTable::Mul, r, "*DUPE*");
      g.setCell(QsoTable::Pts, r, "0");
      continue;
    }
    // A multiplier mark is the multiplier pass's to keep or clear; any other mark is void.
    if (foreign_mark(g.cell(QsoTable::Mul, r))) g.setCell(QsoTable::Mul, r, "");
    if (r < kept) continue;  // holds the points of its call
    auto [known, fresh] = points.try_emplace(call);
    if (fresh) known->second = points_of_call(s, call);
    g.setCell(QsoTable::Pts, r, known->second);
  }
  Calcule_multis(s);
  sum_score(s);
  show_score_line(s);
  points_counted(s);
}
