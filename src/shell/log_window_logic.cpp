/*
 * Handles the log window's events on the shared Session: creating the grid and loading the
 * reference lists, the one-second tick, switching between real-time and deferred entry, saving and
 * closing, the grid font, and the help page's path. view.stateChanged is how a handler asks the
 * windows to redraw.
 */
#include "shell/log_window_logic.h"

#include <algorithm>

#include "config/settings.h"
#include "logging/entry_rules.h"
#include "model/file_messages.h"
#include "model/io_error.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ports/clock.h"
#include "radio/cw_protocol.h"
#include "radio/rig_protocol.h"
#include "session/reference_files.h"
#include "shell/work_file_commands.h"

namespace {
const Rgb kGreen{0, 128, 0};
const Rgb kGrey{128, 128, 128};
}  // namespace

bool log_window_create(Session& s, LogView& view) {
  // The country file is read only when prepare succeeded. On false the caller ends the program.
  if (!log_window_prepare(s, view)) return false;
  Charge_pays(s, view);
  return true;
}

bool log_window_prepare(Session& s, LogView& view) {
  s.log.Version_fichier = "V: 2.9.0.0";
  // Starting the save time at now puts the first backup one interval after creation, not on the
  // first tick.
  s.log.Heure_sauvegarde = s.clock->nowDays();
  s.log.Modifie = false;
  s.log.Nb_qso = 1;
  // Init_grille
  Affiche_titre(s);
  QsoTable& g = s.Grille;
  g.setColCount(QsoTable::kColumns);
  g.writeHeaders();
  s.log.Nr_qso_suivant = std::to_string(g.rowCount() - 1);
  g.setCell(QsoTable::QsoNr, 1, s.log.Nr_qso_suivant);
  g.setCell(QsoTable::Rst, 1, "599");
  g.setCell(QsoTable::Day, 1, "");
  // The lists' result is kept but returned only after the grid and mode are set, so the window is
  // fully laid out either way.
  bool ok = Charge_listes(s, view);
  g.setCol(QsoTable::Call);
  s.display.Label3 = "Saisie en temps r\xE9" "el";
  s.display.Label3_color = kGreen;
  s.log.Temps_reel = true;
  s.log.Table_multis.clear();
  view.stateChanged();
  return ok;
}

std::string clock_status_line(const Session& s, bool seconds) {
  const Station& st = s.station;
  const std::string keyer = cw_protocol::speed_status_text(s.radio.settings);
  // The keyer's speed is appended after a comma only when the CW protocol reports one.
  const std::string speed = keyer.empty() ? "" : " , " + keyer;
  return s.textes.text(Txt::StatusLine,
                       {st.indicatif, st.club, st.nr_club, format_short_date(s.start.DateTimePicker1),
                        Heure_UTC(*s.clock, st.decalage_utc_minutes).substr(0, seconds ? 8 : 5),
                        qrg_status_text(s)}) +
         speed;
}

void Timer1Timer(Session& s, LogView& view) {
  s.display.Label2 = clock_status_line(s);
  QsoTable& g = s.Grille;
  // In real-time entry the clock fills the entry row's date and time only while the cursor is on
  // that row.
  if (s.log.Temps_reel && g.row() == g.lastRow()) date_entry_row(s);
  s.log.Heure_courante = s.clock->nowDays();
  // nowDays counts days, so 0.001 is about 86 seconds. A backup copy is written on the first tick
  // after that interval.
  if (s.log.Heure_courante - s.log.Heure_sauvegarde >= 0.001) {
    s.log.Heure_sauvegarde = s.log.Heure_courante;
    Sauve_secours(s, view);
  }
  // No stateChanged(): only the log window shows what a tick changes, and it refreshes
  // itself after the tick, so the other windows are not redrawn every second.
}

void Mode_directClick(Session& s, LogView& view) {
  // Repeated clicks do nothing: the message and the label change only on a real switch.
  if (s.log.Temps_reel) return;
  view.showInfo(s.textes.Msg_Reel);
  s.display.Label3 = s.textes.Msg_Reel;
  s.display.Label3_color = kGreen;
  s.log.Temps_reel = true;
  s.Grille.setCol(QsoTable::Call);
  view.stateChanged();
}

void Mode_differeClick(Session& s, LogView& view) {
  if (!s.log.Temps_reel) return;
  view.showInfo(s.textes.Msg_differe);
  s.display.Label3 = s.textes.Msg_differe;
  s.display.Label3_color = kGrey;
  s.log.Temps_reel = false;
  QsoTable& g = s.Grille;
  // Leaving real time blanks the entry row's time when the cursor is on it, because the clock no
  // longer fills it in.
  if (g.row() == g.lastRow()) g.setCell(QsoTable::Time, g.row(), "");
  g.setCol(QsoTable::Call);
  view.stateChanged();
}

void GrilleClick(Session& s) {
  QsoTable& g = s.Grille;
  if (!typed_cell(s, g.col(), g.row())) g.setCol(QsoTable::Call);
}

void Enregistrer1Click(Session& s, LogView& view) {
  Sauve_fichier(s, view, s.files.Chemin_fichier);
}

bool Peut_fermer(Session& s, LogView& view) {
  // The same question as before another log replaces this one: Yes saves (another folder
  // is offered when the work file cannot be written), No leaves the changes unsaved,
  // Cancel keeps the window open.
  return Peut_changer_journal(s, view);
}

void FormClose(Session& s, LogView& view) {
  Sauve_secours(s, view);
  try {
    Ecrit_config(s);
  } catch (const IoError& e) {
    view.showError(s.textes.text(e));
  }
}

void BitBtn_quit_save(Session& s, LogView& view) {
  // Saves under Dossier_files with the file's name, not under Chemin_fichier.
  Sauve_fichier(s, view, s.files.Dossier_files + "/" + s.files.Nom_fichier);
  Sauve_secours(s, view);
}

namespace {
// Rows twice as high as the font, as "A+" has always set them.
void set_grid_font(Session& s, int size) {
  s.grid_layout.font_size = std::clamp(size, kFontSizeRange.low, kFontSizeRange.high);
  // The size is clamped to the settings file's range, and the row height is twice the size: 12
  // gives 24.
  s.grid_layout.row_height = 2 * s.grid_layout.font_size;
}
}  // namespace

void SpeedButton_fontupClick(Session& s) { set_grid_font(s, s.grid_layout.font_size + 1); }

void grid_font_smaller(Session& s) { set_grid_font(s, s.grid_layout.font_size - 1); }

void SpeedButton_FontdwnClick(Session& s) {
  s.grid_layout.font_size = 10;
  s.grid_layout.row_height = 16;
}

std::string help_file_path(const Session& s) {
  // The guide of the interface language when the program folder has it, else the English.
  static const char* const kPages[] = {"KOVA160M_FR.html", "KOVA160M_EN.html",
                                       "KOVA160M_DE.html", "KOVA160M_NL.html",
                                       "KOVA160M_HU.html"};
  const int langue = s.station.langue;
  // langue 1 to 5 picks the pages in the order French, English, German, Dutch, Hungarian, and any
  // other value takes English. English is tried as a fallback only when langue is not 1.
  const std::string own = s.files.Dossier_programme +
                          (langue >= 1 && langue <= 5 ? kPages[langue - 1] : kPages[1]);
  if (text_file::exists(own)) return own;
  const std::string english = s.files.Dossier_programme + kPages[1];
  return langue != 1 && text_file::exists(english) ? english : std::string();
}
