#include "logging/entry_rules.h"

#include <stdexcept>

#include "logging/club_check.h"
#include "logging/duplicate_check.h"
#include "logging/score.h"
#include "model/log_model.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/short_date.h"
#include "model/text_util.h"
#include "platform/clock.h"

namespace {

using C = QsoTable::Column;

std::string today(const Session& s) { return format_short_date(s.clock->now().date); }

void trim_cell(QsoTable& g, int col, int row) { g.setCell(col, row, text::trim(g.cell(col, row))); }

void space_key(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  int r = g.row();
  switch (g.col()) {
    case C::Day:
      if (g.cell(C::Day, r).empty()) g.setCell(C::Day, r, g.cell(C::Day, r - 1));
      g.setCell(C::Time, r, g.cell(C::Time, r - 1));
      g.setCol(C::Time);
      break;
    case C::Time:
      g.setCol(C::Call);
      break;
    case C::Call:
      trim_cell(g, C::Call, r);
      g.setCell(C::Day, r, today(s));
      if (Controle_doublon(s, g.cell(C::Call, r), g.cell(C::Day, r))) {
        Calcule_points(s, g.cell(C::Call, r));
        if (!g.cell(C::Club, r).empty()) {
          validite_club(s, g.cell(C::Club, r), r);
          Calcule_multis(s);
        }
      } else {
        g.setCell(C::Pts, r, "0");
      }
      g.setCol(C::Name);
      break;
    case C::Name:
      trim_cell(g, C::Name, r);
      g.setCol(C::Club);
      break;
    case C::Club:
      validite_club(s, g.cell(C::Club, r), r);
      Calcule_multis(s);
      g.setCol(C::ClubNr);
      break;
    case C::ClubNr:
      trim_cell(g, C::ClubNr, r);
      g.setCol(s.log.Temps_reel ? C::Call : C::Day);
      break;
    default:
      break;
  }
  (void)view;
}

// Appends the next entry row after a contact completed on the entry row.
void complete_entry_row(Session& s, LogView& view) {
  Calcule_multis(s);
  Affiche_score(s, view);
  Ajouter1Click(s, view);
  s.display.Statictext1.clear();
  s.Grille.setCurrent(C::Call, s.Grille.lastRow());
}

void enter_key(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  int r = g.row();
  if (g.col() == C::Call) {
    trim_cell(g, C::Call, r);
    if (g.cell(C::Day, r).empty()) g.setCell(C::Day, r, s.log.Date_jour2.empty() ? "1" : "2");
    if (Controle_doublon(s, g.cell(C::Call, r), g.cell(C::Day, r)))
      Calcule_points(s, g.cell(C::Call, r));
  }
  if (g.col() == C::Club) validite_club(s, g.cell(C::Club, r), r);
  if (g.cell(C::Rst, r).empty()) g.setCell(C::Rst, r, "599");

  if (g.cell(C::Call, r).empty()) return g.setCol(C::Call);
  if (g.cell(C::Name, r).empty()) return g.setCol(C::Name);
  if (g.cell(C::Club, r).empty()) return g.setCol(C::Club);
  if (g.cell(C::ClubNr, r).empty() && g.cell(C::Club, r) != "NM") return g.setCol(C::ClubNr);

  if (r != g.lastRow()) {
    Calcule_multis(s);
    Affiche_score(s, view);
    g.setCurrent(C::Call, r + 1);
  } else if (s.log.Temps_reel) {
    g.setCell(C::Time, r, Heure_UTC(*s.clock, s.station.decalage_utc).substr(0, 5));
    complete_entry_row(s, view);
  } else {
    if (g.rowCount() > 2) g.setCell(C::Day, r, g.cell(C::Day, r - 1));
    int minutes = read_time_of_day(g.cell(C::Time, r));
    if (minutes > 0)
      complete_entry_row(s, view);
    else
      g.setCol(C::Time);  // 00:00, empty or unreadable: the contact stays open
  }
}

// Day and time checks while the operator types them.
void check_day(Session& s, LogView& view, int row) {
  const QsoTable& g = s.Grille;
  std::string t = text::trim(g.cell(C::Day, row));
  if (t != "1" && t != "2") {
    view.beep();
    view.showError("  Attention, Day nr = 1 ou Day nr= 2  ");
  } else if (row > 1 && t == "1" && g.cell(C::Day, row - 1) == "2") {
    view.beep();
    view.showError("  Attention, le jour saisi est ant\xE9rieur au pr\xE9" "c\xE9" "dent...!  ");
  }
}

long long date_or_zero(const std::string& cell) {
  auto d = parse_short_date(cell);
  return d ? day_number(*d) : 0;
}

void check_time(Session& s, LogView& view, int row) {
  QsoTable& g = s.Grille;
  int minutes = read_time_of_day(g.cell(C::Time, row));
  bool wrong = false;
  if (minutes < 0) {
    view.beep();
    view.showError("  Attention, vous venez de saisir une heure invalide  ");
    wrong = true;
  } else if (row > 1) {
    const std::string& prev_text = g.cell(C::Time, row - 1);
    int prev = read_time_of_day(prev_text);
    if (prev < 0) throw std::runtime_error("'" + prev_text + "' is not a valid time");
    if (minutes < prev &&
        date_or_zero(g.cell(C::Day, row)) <= date_or_zero(g.cell(C::Day, row - 1))) {
      view.beep();
      view.showError(
          "  Attention, l'heure saisie est ant\xE9rieure \xE0 l'heure pr\xE9" "c\xE9" "dente...!  ");
      // Leaving and coming back reopens the editor on the time.
      g.setCol(C::Call);
      wrong = true;
    }
  }
  g.setCol(wrong ? C::Time : C::Call);
}

}  // namespace

int read_time_of_day(const std::string& t) {
  auto colon = t.find(':');
  if (colon == std::string::npos) return -1;
  auto h = text::parse_int(t.substr(0, colon));
  auto m = text::parse_int(t.substr(colon + 1));
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return -1;
  return static_cast<int>(*h * 60 + *m);
}

void Efface_saisie(Session& s) {
  QsoTable& g = s.Grille;
  s.display.Calls_Partiels.clear();
  for (int col : {C::Call, C::Name, C::Club, C::ClubNr, C::Pts, C::Mul}) g.setCell(col, g.row(), "");
  g.setCol(C::Call);
}

bool GrilleKeyDown(Session& s, LogView& view, GridKey key) {
  (void)view;
  QsoTable& g = s.Grille;
  switch (key) {
    case GridKey::Tab:
      if (g.col() == C::ClubNr && !s.log.Temps_reel) {
        g.setCol(C::Day);
        return true;
      }
      return false;
    case GridKey::Down:
      return g.row() == g.lastRow();
    case GridKey::F11:
    case GridKey::AltW:
      Efface_saisie(s);
      return true;
    default:
      return false;
  }
}

KeyPressResult GrilleKeyPress(Session& s, LogView& view, char key) {
  QsoTable& g = s.Grille;
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  s.display.Calls_Partiels.clear();
  int c = g.col();
  if (key == ' ') {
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
  if (c == C::Call) {
    g.setCell(C::Pts, g.row(), "");
    g.setCell(C::Mul, g.row(), "");
  }
  return {key, false};
}

void GrilleSetEditText(Session& s, LogView& view, int col, int row, const std::string& text) {
  QsoTable& g = s.Grille;
  g.setCell(col, row, text);
  s.log.Modifie = true;
  if (g.col() == C::Day && !text.empty()) {
    check_day(s, view, row);
  } else if (g.col() == C::Time && text.size() == 5 && text.find(' ') == std::string::npos) {
    check_time(s, view, row);
  }
}

std::string GrilleGetEditMask(int col, int row) {
  return row >= 1 && col == C::Time ? "00:00;1;_" : "";
}
