/*
 * Keeps the QSO grid and what is shown from it in step: the caption with its QSO count, new entry
 * rows, the worked-clubs table and the clubs panel. It also converts local time to UTC with the
 * station offset. Row 0 is the header and logged contacts follow it, with the entry row being
 * typed as the last row. Recalcule_multis ends by calling Affiche_clubs, so the panel's marks
 * follow each rebuild.
 */
#include "session/log_model.h"

#include "model/contest_calendar.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_util.h"
#include "ports/clock.h"

namespace {
const char* const kTitle = "KOVA 160z";
const char* const kSubtitle = "Log CW 160 m";
}  // namespace

void Affiche_titre(Session& s) {
  s.display.caption = std::string(kTitle) + " - " + kSubtitle + "  " +
                      text::shown_name(s.files.Nom_fichier) +
                      " - (" + std::to_string(s.log.Nb_qso) + " QSO)";
}

void Ajouter1Click(Session& s, LogView& view) {
  QsoTable& g = s.Grille;
  g.setRowCount(g.rowCount() + 1);
  g.setCol(QsoTable::Call);
  s.log.Nb_qso += 1;
  Affiche_titre(s);
  s.log.Modifie = true;
  // Rows are numbered by their index: from a reset log (rowCount 2, row 1 numbered "1"), one add
  // gives rowCount 3, and the new last row 2 gets "2".
  s.log.Nr_qso_suivant = std::to_string(g.rowCount() - 1);
  g.setCell(QsoTable::QsoNr, g.lastRow(), s.log.Nr_qso_suivant);
  g.setCell(QsoTable::Rst, g.lastRow(), "");
  if (s.log.Temps_reel) date_entry_row(s);
  view.stateChanged();
}

void date_entry_row(Session& s) {
  QsoTable& g = s.Grille;
  const int offset = s.station.decalage_utc_minutes;
  g.setCell(QsoTable::Time, g.lastRow(), Heure_UTC(*s.clock, offset).substr(0, 5));
  g.setCell(QsoTable::Day, g.lastRow(), Date_UTC(*s.clock, offset));
}

void Recalcule_multis(Session& s) {
  const QsoTable& g = s.Grille;
  const ContestCalendar calendar(s.log);
  TableMultis& t = s.log.Table_multis;
  t.clear();
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::string& club = g.cell(QsoTable::Club, r);
    const std::string& mul = g.cell(QsoTable::Mul, r);
    // Skipped: duplicates, clubs holding "*", the club "NM" and rows with an empty Mul cell.
    if (mul == "*DUPE*" || text::contains(club, "*") || club == "NM" || mul.empty()) continue;
    std::string name = club;
    auto dash = name.find('-');
    // Only the first dash is removed: "AB-C-" becomes "ABC-".
    if (dash != std::string::npos) name.erase(dash, 1);
    if (!t.add(name, calendar.day_key(g.cell(QsoTable::Day, r)))) continue;  // full: dropped
  }
  Affiche_clubs(s);
}

void Affiche_clubs(Session& s) {
  const QsoTable& g = s.Grille;
  // Today is the contest day of the last logged contact, as the worked clubs store days.
  const std::string today =
      ContestCalendar(s.log).day_key(g.rowCount() > 2 ? g.cell(QsoTable::Day, g.rowCount() - 2) : "1");
  std::vector<std::string> panel;
  panel.reserve(s.refs.Liste_clubs.size());
  for (const ClubEntry& club : s.refs.Liste_clubs) {
    bool worked = false;
    for (const Multi& m : s.log.Table_multis.slots) {
      if (!m.club.empty() && m.club == club.nom && m.jour == today) {
        worked = true;
        break;
      }
    }
    // A worked club shows its name followed by "-", the whole cut to 11 characters; other clubs
    // keep their full name.
    panel.push_back(worked ? text::cut(club.nom + "-", 11) : club.nom);
  }
  s.display.clubs_panel = std::move(panel);
}

LocalTime utc_of(const LocalTime& local, int offset_minutes) {
  constexpr int kDay = 24 * 60;
  LocalTime t = local;
  // Only the part of the offset within one day is added here, so minutes lands at most one day out
  // and a single correction is enough; whole days go to days. Example: 23:30 with offset +60 gives
  // 1470 minutes, so 00:30 on the next day.
  int minutes = t.hour * 60 + t.minute + offset_minutes % kDay;
  int days = offset_minutes / kDay;
  if (minutes < 0) {
    minutes += kDay;
    --days;
  } else if (minutes >= kDay) {
    minutes -= kDay;
    ++days;
  }
  t.hour = minutes / 60;
  t.minute = minutes % 60;
  t.date = add_days(t.date, days);
  return t;
}

std::string Heure_UTC(const Clock& clock, int offset_minutes) {
  const LocalTime t = utc_of(clock.now(), offset_minutes);
  // The seconds come straight from the local time, since offsets are whole minutes.
  return text::pad2(t.hour) + ":" + text::pad2(t.minute) + ":" + text::pad2(t.second);
}

std::string Date_UTC(const Clock& clock, int offset_minutes) {
  return format_short_date(utc_of(clock.now(), offset_minutes).date);
}

bool has_contacts(const QsoTable& g) {
  // The loop stops before lastRow, so the entry row being typed never counts, and it starts after
  // the header row.
  for (int r = 1; r < g.lastRow(); ++r)
    if (!g.cell(QsoTable::Call, r).empty()) return true;
  return false;
}

void reset_log(Session& s) {
  QsoTable& g = s.Grille;
  for (int r = 1; r < g.rowCount(); ++r) g.clearRow(r);
  // Rows are cleared before the count shrinks to two; row 1 becomes the empty entry row numbered
  // "1".
  g.setRowCount(2);
  g.setCell(QsoTable::QsoNr, 1, "1");
  g.setCurrent(QsoTable::Call, 1);
}
