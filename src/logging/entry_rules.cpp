#include "logging/entry_rules.h"

#include <utility>

#include "refdata/call_sign.h"
#include "logging/entry_keys.h"
#include "logging/partial_calls.h"
#include "logging/score.h"
#include "session/session.h"
#include "model/text_util.h"

namespace {
using C = QsoTable::Column;
}  // namespace

void Efface_saisie(Session& s) {
  QsoTable& g = s.Grille;
  s.display.Calls_Partiels.clear();
  const int r = g.row();
  bool emptied = false;
  for (int col : {C::Call, C::Name, C::Club, C::ClubNr, C::Pts, C::Mul}) {
    emptied = emptied || !g.cell(col, r).empty();
    g.setCell(col, r, "");
  }
  // Wiping a logged contact changes the log, which must then be saved; wiping the contact
  // being typed on the entry row does not.
  if (emptied && r != g.lastRow()) {
    s.log.Modifie = true;
    Recompte(s);  // a contact less may make another the first of its call or club that day
  }
  g.setCol(C::Call);
}

bool typed_cell(const Session& s, int col, int row) {
  if (col == C::QsoNr || col == C::Pts || col == C::Mul) return false;
  if (col == C::Day || col == C::Time) return !s.log.Temps_reel || row != s.Grille.lastRow();
  return true;
}

namespace {

// The nearest cell of the row in that direction that the operator types; -1 for none.
int typed_cell_along(const Session& s, int from, int step) {
  const QsoTable& g = s.Grille;
  for (int c = from + step; c >= 0 && c < g.colCount(); c += step)
    if (typed_cell(s, c, g.row())) return c;
  return -1;
}

}  // namespace

bool GrilleKeyDown(Session& s, LogView&, GridKey key) {
  QsoTable& g = s.Grille;
  switch (key) {
    case GridKey::Tab: {
      // Day and time follow the exchange wherever they are typed.
      if (g.col() == C::ClubNr && typed_cell(s, C::Day, g.row())) {
        g.setCol(C::Day);
        return true;
      }
      // A column that is never typed (the QSO number after the time) is passed over.
      const int next = typed_cell_along(s, g.col(), 1);
      if (next <= g.col() + 1) return false;
      g.setCol(next);
      return true;
    }
    case GridKey::BackTab: {
      // Back to the cell before that the operator types; none before it: the cursor stays.
      const int before = typed_cell_along(s, g.col(), -1);
      if (before >= 0) g.setCol(before);
      return true;
    }
    case GridKey::Down:  // the arrows never add a row
      if (g.row() == g.lastRow()) return true;
      // Nor do they reach the clock's day and time of the real-time entry row.
      if (g.row() + 1 == g.lastRow() && !typed_cell(s, g.col(), g.lastRow())) {
        g.setCurrent(C::Call, g.lastRow());
        return true;
      }
      return false;
    case GridKey::F11:
    case GridKey::AltW:
      Efface_saisie(s);
      return true;
    case GridKey::PickMatch:
      return Prend_partiel(s);
    default:
      return false;
  }
}

KeyPressResult GrilleKeyPress(Session& s, LogView& view, char key) {
  QsoTable& g = s.Grille;
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  s.display.Calls_Partiels.clear();
  const int c = g.col();
  if (key == ' ') {
    // Where Space moves the cursor it separates fields; elsewhere it is typed.
    bool separator = c == C::Time || c == C::Call || c == C::Name || c == C::Club ||
                     c == C::ClubNr || (c == C::Day && g.row() > 1);
    if (!separator) return {key, false};
    space_key(s, view);
    return {key, true};
  }
  if (key == '\r') {
    enter_key(s, view);
    return {key, true};
  }
  if (c == C::Call) {  // the points and mark of a call being changed are void
    g.setCell(C::Pts, g.row(), "");
    g.setCell(C::Mul, g.row(), "");
  }
  return {key, false};
}

namespace {

// A logged contact keeps a real time, as a new one gets one: an edit that leaves its time
// unreadable puts back the time it had, and the status line says why.
bool keep_real_time(Session& s) {
  QsoTable& g = s.Grille;
  const int row = std::exchange(s.log.time_edit_row, 0);
  if (row < 1 || row >= g.lastRow() || read_time_of_day(g.cell(C::Time, row)) >= 0) return false;
  g.setCell(C::Time, row, s.log.time_before_edit);
  s.display.Statictext1 = s.textes.text(Txt::MsgTimeInvalid);
  return true;
}

}  // namespace

bool GrilleEditorClosed(Session& s) {
  const bool time_put_back = keep_real_time(s);
  if (!s.log.recount_pending) return time_put_back;
  s.log.recount_pending = false;
  Recompte(s);
  return true;
}

void GrilleSetEditText(Session& s, LogView& view, int col, int row, const std::string& typed) {
  QsoTable& g = s.Grille;
  // A call pasted in lower case, with blanks or quotes, is the call it stands for.
  const std::string text = col == C::Call ? normalised_call(typed) : typed;
  if (col == C::Time && row != g.lastRow() && s.log.time_edit_row != row) {
    s.log.time_edit_row = row;
    s.log.time_before_edit = g.cell(C::Time, row);
  }
  g.setCell(col, row, text);
  s.log.Modifie = true;
  if (row != g.lastRow()) s.log.recount_pending = true;
  if (col == C::Day && row == g.lastRow()) {  // a day erased again counts as not typed
    bool blank = text::trim(text).empty();
    s.log.typed_day_row = blank ? 0 : row;
    s.log.typed_day = blank ? std::string() : text;
  }
  if (col == C::Call && g.col() == C::Call && row == g.row()) {
    Cherche_partiels(s, row, text);
    if (s.display.Statictext1_dupe && !text.empty()) {  // the next call is being typed
      s.display.Statictext1.clear();
      s.display.Statictext1_dupe = false;
    }
  }
  if (g.col() == C::Day && !text.empty()) {
    check_typed_day(s, view, row);
  } else if (g.col() == C::Time && time_text_complete(text)) {
    check_typed_time(s, view, row);
  }
}

std::string GrilleGetEditMask(int col, int row) {
  return row >= 1 && col == C::Time ? "00:00;1;_" : "";
}
