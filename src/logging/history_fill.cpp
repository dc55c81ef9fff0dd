#include "logging/history_fill.h"

#include "logging/club_check.h"
#include "session/session.h"

namespace {
using C = QsoTable::Column;
}  // namespace

bool Remplit_historique(Session& s, int row) {
  QsoTable& g = s.Grille;
  const std::string& call = g.cell(C::Call, row);
  auto found = s.refs.aides.history.find(call);
  if (found == s.refs.aides.history.end()) return false;
  for (int r = 1; r < row; ++r)
    if (g.cell(C::Call, r) == call) return false;  // the log's own contact says more
  const HistoryEntry& e = found->second;
  bool filled = false;
  auto fill = [&](int col, const std::string& value) {
    if (value.empty() || !g.cell(col, row).empty()) return;
    g.setCell(col, row, value);
    filled = true;
  };
  fill(C::Name, e.name);
  const bool club_empty = g.cell(C::Club, row).empty();
  fill(C::Club, e.club);
  fill(C::ClubNr, e.number);
  if (!filled) return false;
  // A club from the history is checked as a typed one: the list may have changed since.
  if (club_empty && !e.club.empty()) validite_club(s, e.club, row);
  s.display.Statictext1 = s.textes.text(Txt::MsgHistoryFilled, {call});
  return true;
}
