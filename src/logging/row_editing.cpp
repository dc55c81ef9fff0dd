#include "logging/row_editing.h"

#include <algorithm>

#include "logging/score.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"

namespace {
void renumber(QsoTable& g) {
  for (int k = 1; k < g.rowCount(); ++k) g.setCell(QsoTable::QsoNr, k, std::to_string(k));
}
}  // namespace

void InsererClick(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  const int r = g.row();
  BusyCursor busy(view);
  g.setRowCount(g.rowCount() + 1);
  for (int k = g.lastRow(); k > r; --k) g.copyRow(k - 1, k);
  g.clearRow(r);
  g.setCell(QsoTable::Rst, r, "599");
  renumber(g);
  if (s.log.typed_day_row >= r) ++s.log.typed_day_row;  // the day moved down with its row
  s.log.Modifie = true;
  Affiche_titre(s);
  g.setCol(QsoTable::Call);
  view.stateChanged();
}

void SupprimerClick(Session& s, LogView& view, int selection_bottom) {
  QsoTable& g = s.Grille;
  const int d = std::clamp(selection_bottom, 1, g.lastRow());
  // The entry row is never removed, neither as the current row nor as the bottom of a
  // selection: the contact above it would become the entry row, whose day and time the
  // clock and the next Enter overwrite.
  if (g.row() == g.lastRow() || d == g.lastRow()) return;
  if (!view.askOkCancel(s.textes.Msg_suppression)) return;
  const int remembered = g.row();
  {
    BusyCursor busy(view);
    for (int k = d + 1; k < g.rowCount(); ++k) g.copyRow(k, k - 1);
    g.clearRow(g.lastRow());
    if (g.rowCount() >= 3) g.setRowCount(g.rowCount() - 1);
    if (s.log.typed_day_row > d) --s.log.typed_day_row;  // the day moved up with its row
    s.log.Modifie = true;
    s.log.Nb_qso = std::max(s.log.Nb_qso - 1, 1);
    Affiche_titre(s);
    g.setCol(QsoTable::Call);
    CalculClick(s, view);
  }
  renumber(g);
  g.setRow(remembered);
  view.stateChanged();
}
