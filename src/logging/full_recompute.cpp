#include <string_view>
#include <unordered_map>
#include <vector>

#include "logging/call_day.h"
#include "logging/kept_points.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"

namespace {

void copy_club_data(QsoTable& g, int from, int to) {
  for (int c : {QsoTable::Name, QsoTable::Club, QsoTable::ClubNr}) g.setCell(c, to, g.cell(c, from));
}

}  // namespace

// The same result as checking every row in turn (duplicate check, points, then a
// multiplier pass over the whole log after each new contact), without the quadratic work:
//  - calls and days are never written, so whether a row repeats an earlier call on its
//    contest day is known up front;
//  - every later contact with a call takes name, club and number from an earlier one with
//    that call, so all of them end with those of the first contact with the call;
//  - a multiplier pass gives a row the same mark whenever it runs after that row was
//    checked (the rows above it are final by then), so only the last pass counts: the one
//    after the last new contact, which sees the duplicates below it still unchecked;
//  - a checked contact's points are those of its call, kept from the last count while
//    nothing they follow from changed (kept_points.h); its multiplier mark is left to the
//    pass, which clears or keeps it as a check would.
void Recalcul_complet(Session& s, LogView& view) {
  BusyCursor busy(view);
  QsoTable& g = s.Grille;
  const int last = g.lastRow();

  // The views point into cells 3 and into the day keys, which nothing below changes.
  const ContestCalendar calendar(s.log);
  std::vector<std::string> day_keys(static_cast<std::size_t>(last) + 1);
  std::unordered_map<std::string_view, int> first_with_call;
  std::unordered_map<CallDay, int, CallDayHash> first_contact;
  first_with_call.reserve(static_cast<std::size_t>(last));
  first_contact.reserve(static_cast<std::size_t>(last));
  std::vector<int> source(static_cast<std::size_t>(last) + 1, 0);  // 0: first with its call
  std::vector<bool> repeat(static_cast<std::size_t>(last) + 1, false);
  int last_new = 0;
  for (int k = 1; k <= last; ++k) {
    const std::string& call = g.cell(QsoTable::Call, k);
    auto [first, new_call] = first_with_call.try_emplace(call, k);
    if (!new_call) source[k] = first->second;
    day_keys[k] = calendar.day_key(g.cell(QsoTable::Day, k));
    repeat[k] = !first_contact.try_emplace(CallDay{call, day_keys[k]}, k).second;
    if (!repeat[k]) last_new = k;
  }

  // No status line for the calls checked: totalling the score clears it at the end.
  const int kept = first_row_to_score(s);
  auto check = [&](int k) {
    if (source[k]) copy_club_data(g, source[k], k);
    if (repeat[k]) {
      g.setCell(QsoTable::Mul, k, "*DUPE*");
      g.setCell(QsoTable::Pts, k, "0");
      return;
    }
    // The pass reads only whether a mark is a duplicate's and puts its own over any other:
    // a mark of its own is left to it, any other is void.
    if (foreign_mark(g.cell(QsoTable::Mul, k))) g.setCell(QsoTable::Mul, k, "");
    const std::string& call = g.cell(QsoTable::Call, k);
    if (k < kept && !call.empty()) return;  // holds the points of its call
    g.setCell(QsoTable::Pts, k, points_of_call(s, call));
  };
  for (int k = 1; k <= last_new; ++k) check(k);
  Calcule_multis(s);
  for (int k = last_new + 1; k <= last; ++k) check(k);  // duplicates only

  g.setCurrent(QsoTable::Call, last);
  Affiche_score(s, view);
  Affiche_clubs(s);
  points_counted(s);
}
