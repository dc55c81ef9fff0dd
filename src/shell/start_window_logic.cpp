#include "shell/start_window_logic.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>


#include "config/drive_list.h"
#include "config/reference_update.h"
#include "config/settings.h"
#include "config/smtp_guess.h"
#include "config/utc_offset.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "model/file_messages.h"
#include "model/io_error.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "model/operating_system.h"
#include "session/session.h"
#include "model/version.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "session/country_lookup.h"
#include "ports/clock.h"
#include "refdata/country_table.h"
#include "shell/log_window_logic.h"
#include "shell/work_file_commands.h"
#include "shell/work_file_load.h"

const char* const kCategories[5] = {"A: KOVA P>=150W", "B: KOVA 10W< P <150W", "C: KOVA P<=10W",
                                    "D: Not KOVA mbr.", "E: SWL"};

namespace {

std::string without_dashes(std::string text) {
  std::erase(text, '-');
  return text;
}

const std::string* selected(const std::vector<std::string>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

// The station's club: the selected entry, or else the club typed or loaded, without "-".
std::string selected_club(const StartControls& c) {
  const std::string* entry = selected(c.Club_items, c.Club_index);
  return without_dashes(entry ? *entry : text::trim(c.Club_text));
}

// Index of the first entry equal to text, or -1.
int find_entry(const std::vector<std::string>& items, const std::string& text) {
  auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The Club box shows that text: its entry when the list has it, else the text itself.
void show_club_text(StartControls& c, const std::string& text) {
  c.Club_index = find_entry(c.Club_items, text);
  c.Club_text = c.Club_index < 0 ? text : std::string();
}

// Windows-1252 capitals, as the window's upper-case boxes type them.
std::string upper_1252(std::string text) {
  for (char& ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      c = static_cast<unsigned char>(c - 0x20);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)  // Å¡ Å“ Å¾
      c = static_cast<unsigned char>(c - 0x10);
    else if (c == 0xFF)  // Ã¿
      c = 0x9F;
    ch = static_cast<char>(c);
  }
  return text;
}

bool is_station_field(StartEdit edit) { return edit <= StartEdit::pays; }

// The station field an edit box feeds when it is left, if any.
std::string* station_field(Session& s, StartEdit edit) {
  Station& st = s.station;
  switch (edit) {
    case StartEdit::Prenom:
      return &st.prenom;
    case StartEdit::nom:
      return &st.nom;
    case StartEdit::nr_club:
      return &st.nr_club;
    case StartEdit::rue:
      return &st.rue;
    case StartEdit::Ville:
      return &st.ville;
    case StartEdit::Zip:
      return &st.zip;
    case StartEdit::pays:
      return &st.pays;
    default:
      return nullptr;
  }
}

// Station.dxcc and Station.continent of a call sign, from the country table.
void find_station_dxcc(Session& s, const std::string& call) {
  s.station.dxcc = Cherche_DXCC(s, call);
  s.station.continent = Continent_DXCC(s, s.station.dxcc);
}

// Step 3 of callExit: the DXCC found for the call sign becomes the selected entry of
// ComboBox_DXCC (kept as it was when the list lacks it); no DXCC, no selection.
void select_dxcc(StartControls& c, const std::string& dxcc) {
  if (dxcc.empty()) {
    c.ComboBox_DXCC_index = -1;
  } else if (int index = find_entry(c.ComboBox_DXCC_items, dxcc); index >= 0) {
    c.ComboBox_DXCC_index = index;
  }
}

void write_settings(Session& s, LogView& view) {
  try {
    Ecrit_config(s);
  } catch (const IoError& e) {
    view.showError(s.textes.text(e));
  }
}

// Why a folder is not there: a read-only parent could not make it ("Permission denied"),
// a file stands in its path ("Not a directory"), or it is simply missing.
int missing_folder_cause(const std::string& folder) {
  std::error_code ec;
  (void)std::filesystem::status(os::to_path(folder), ec);
  if (ec && ec.value() != ENOENT) return ec.value();
  const std::string parent = os::from_path(os::to_path(folder).parent_path());
  // Windows says only that the path is missing when a file stands in it.
  if (os::is_regular_file(parent)) return ENOTDIR;
  if (std::filesystem::is_directory(os::to_path(parent), ec) && !os::folder_writable(parent)) return EACCES;
  return ENOENT;
}

}  // namespace

void start_window_create(Session& s, const ProgramFolders& folders, const TimeZone& zone,
                         const DriveSource& drives, LogView* view) {
  StartControls& c = s.start;
  c.Caption = "Concours KOVA-160z";
  c.Label_version = "Version V " + Version_programme();
  choose_layout(s.files, folders);
  std::error_code ec;  // a folder that cannot be made shows up when it is used
  if (s.files.installe) {
    // The user's copies of the shipped settings and lists, made on the first start.
    const std::string problems = prepare_user_folders(
        s.files, {kSettingsFileName, kUpdateSettingsFile, kClubsFile, kOfficialsFile});
    if (!problems.empty() && view) view->showError(problems);
  } else {
    std::filesystem::create_directory(os::to_path(s.files.Dossier_files), ec);
    std::filesystem::create_directory(os::to_path(s.files.Dossier_langues), ec);
  }
  c.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
  c.Classe_index = 1;
  // Empty until a work file is named: the window shows "Fichier à créer ou à charger" in the
  // interface language, which is applied only later.
  c.Label_nomfichier.clear();
  c.DateTimePicker1 = s.clock->now().date;
  s.station.decalage_utc_minutes = Decalage_UTC(zone);
  c.Edit_UTC = utc_offset_text(s.station.decalage_utc_minutes);
  Liste_lecteurs(s, drives);
}

void start_window_close(Session& s, LogView& view) { write_settings(s, view); }

bool Peut_fermer_accueil(Session& s, LogView& view) {
  if (!s.start.station_edited || s.files.Chemin_fichier.empty()) return Peut_fermer(s, view);
  switch (view.askYesNoCancel(file_message(s.station.langue, FileMessage::UnsavedChanges))) {
    case LogView::Answer::Yes:
      store_station(s);
      return Sauve_ou_ailleurs(s, view);
    case LogView::Answer::No:
      return true;
    default:
      return false;
  }
}

void Controle_saisie(Session& s) {
  const StartControls& c = s.start;
  s.start.BitBtn_OK_enabled = !c.nom.empty() && !c.Prenom.empty() && !c.nr_club.empty() &&
                              !c.Ville.empty() && !c.Zip.empty() && !c.pays.empty() &&
                              !s.files.Nom_fichier.empty() && !c.call.empty() &&
                              selected(c.Classe_items, c.Classe_index) != nullptr;
}

std::string& edit_text(Session& s, StartEdit edit) {
  StartControls& c = s.start;
  switch (edit) {
    case StartEdit::call:
      return c.call;
    case StartEdit::Prenom:
      return c.Prenom;
    case StartEdit::nom:
      return c.nom;
    case StartEdit::nr_club:
      return c.nr_club;
    case StartEdit::rue:
      return c.rue;
    case StartEdit::Ville:
      return c.Ville;
    case StartEdit::Zip:
      return c.Zip;
    case StartEdit::pays:
      return c.pays;
    case StartEdit::Edit_call_op:
      return c.Edit_call_op;
    case StartEdit::Edit_email:
      return c.Edit_email;
    case StartEdit::Edit_smtp:
      return c.Edit_smtp;
    case StartEdit::Edit_port:
      return c.Edit_port;
    case StartEdit::Edit_UTC:
      return c.Edit_UTC;
  }
  return c.call;
}

bool edit_is_upper(StartEdit edit) {
  switch (edit) {
    case StartEdit::call:
    case StartEdit::Prenom:
    case StartEdit::nom:
    case StartEdit::Ville:
    case StartEdit::pays:
    case StartEdit::Edit_call_op:
      return true;
    default:
      return false;
  }
}

void edit_change(Session& s, LogView& view, StartEdit edit, const std::string& text) {
  edit_text(s, edit) = edit_is_upper(edit) ? upper_1252(text) : text;
  if (is_station_field(edit)) {
    if (!s.files.Chemin_fichier.empty()) s.start.station_edited = true;
    Controle_saisie(s);
  } else if (edit == StartEdit::Edit_call_op) {
    s.station.operateur = s.start.Edit_call_op;
  } else if (edit == StartEdit::Edit_email) {
    Edit_emailChange(s, view);
  } else if (edit == StartEdit::Edit_smtp || edit == StartEdit::Edit_port) {
    Smtp_saisi(s);
  }
  // Edit_UTC is read where it is needed, never here.
}

void edit_exit(Session& s, StartEdit edit) {
  if (edit == StartEdit::call) return callExit(s);
  if (std::string* field = station_field(s, edit)) {
    *field = edit_text(s, edit);
    Controle_saisie(s);
  }
}

Focus edit_key_press(StartEdit edit, char key) {
  return is_station_field(edit) && key == '\r' ? Focus::Next : Focus::Stay;
}

void callExit(Session& s) {
  StartControls& c = s.start;
  c.call = text::trim(c.call);
  s.station.indicatif = c.call;
  Controle_saisie(s);
  if (c.call.empty()) return;
  find_station_dxcc(s, c.call);
  select_dxcc(c, s.station.dxcc);
}

void ComboBox_DXCCChange(Session& s, int index) {
  StartControls& c = s.start;
  c.ComboBox_DXCC_index = index;
  const std::string* entry = selected(c.ComboBox_DXCC_items, index);
  s.station.dxcc = entry ? *entry : std::string();
  Controle_saisie(s);
}

Focus ClubClick(Session& s, int index) {
  StartControls& c = s.start;
  const std::string* entry = selected(c.Club_items, index);
  if (entry) show_club_text(c, *entry);
  if (entry && *entry == "<NM>") c.nr_club = "0";
  Controle_saisie(s);
  return Focus::Next;
}

void ClubChange(Session& s, const std::string& text) {
  if (!s.files.Chemin_fichier.empty() && text != selected_club(s.start))
    s.start.station_edited = true;
  show_club_text(s.start, text);
  Controle_saisie(s);
}

void ClubExit(Session& s) {
  s.station.club = selected_club(s.start);
  Controle_saisie(s);
}

void ClasseChange(Session& s, int index) {
  // The list's selection as it stands now: OK and the exports follow it.
  s.start.Classe_index = index;
  Controle_saisie(s);
}

Focus ClasseClick(Session& s, int index) {
  s.start.Classe_index = index;
  Controle_saisie(s);
  return Focus::Next;
}

void ClasseExit(Session& s) {
  s.station.classe = s.start.Classe_text();
  Controle_saisie(s);
}

void DateTimePicker1Exit(Session& s, const Date& date) {
  s.start.DateTimePicker1 = date;
  s.log.Date_choisie = format_short_date(date);
}

bool Dossier_files_pret(Session& s, LogView& view) {
  std::error_code ec;
  if (std::filesystem::is_directory(os::to_path(s.files.Dossier_files), ec)) return true;
  const int err = missing_folder_cause(s.files.Dossier_files);
  view.showError(s.textes.text(Txt::MsgIoCannotOpenFolder,
                               {std::to_string(err), text::shown_name(s.files.Dossier_files),
                                std::strerror(err)}));
  return false;
}

namespace {

// A new work file replaces an existing one only when the operator agrees.
bool may_create_at(const Session& s, LogView& view, const std::string& chosen_path) {
  FileLocations target;
  Nomme_fichier(target, chosen_path);
  return !text_file::exists(target.Chemin_fichier) ||
         view.askYesNoCancel(file_message(s.station.langue, FileMessage::ReplaceFile,
                                          target.Nom_fichier)) == LogView::Answer::Yes;
}

}  // namespace

void BitBtn_creerClick(Session& s, LogView& view, const std::string& chosen_path) {
  if (!chosen_path.empty() && may_create_at(s, view, chosen_path)) {
    s.start.Label_bienvenue.clear();
    s.start.station_edited = false;
    Nomme_fichier(s.files, chosen_path);
    s.start.Label_nomfichier = s.textes.text(Txt::MsgFile, {text::shown_name(s.files.Nom_fichier)});
    reset_log(s);
    set_contest_dates(s.log, s.start.DateTimePicker1);
    Sauve_fichier(s, view, s.files.Chemin_fichier);
  }
  Controle_saisie(s);
  view.stateChanged();
}

void SpeedButton_fichier_chargerClick(Session& s, LogView& view, const std::string& chosen_path) {
  if (chosen_path.empty()) {
    Controle_saisie(s);
    view.stateChanged();
    return;
  }
  s.start.Label_bienvenue.clear();
  s.start.station_edited = false;
  locate_work_file(s.files, chosen_path);
  auto say_file_loaded = [&s] {
    s.start.Label_nomfichier = s.textes.Msg_nom_fichier + ": " + text::shown_name(s.files.Nom_fichier);
  };
  say_file_loaded();  // the file named even when it cannot be read
  if (text_file::exists(chosen_path)) {
    load_work_file(s, view, chosen_path);
    say_file_loaded();  // in the language the file has brought
    StartControls& c = s.start;
    find_station_dxcc(s, c.call);
    select_dxcc(c, s.station.dxcc);
  } else {
    view.beep();
    view.showError(s.textes.text(Txt::MsgFileNotFound));
  }
  Affiche_clubs(s);
  Controle_saisie(s);
  view.stateChanged();
}

namespace {

// The file is there, within the size the program reads, and opens for reading (not a
// folder, not a file kept from us). Opened, not read: loading it reads it next.
bool readable(const std::string& path) {
  std::error_code error;
  if (!text_file::exists(path) || std::filesystem::file_size(os::to_path(path), error) > text_file::kMaxReadBytes)
    return false;
  return std::ifstream(os::to_path(path), std::ios::binary).is_open();
}

}  // namespace

bool Rouvre_dernier_fichier(Session& s, LogView& view) {
  const std::string path = s.files.Dernier_fichier;
  if (path.empty()) return false;
  const std::string name = text::shown_name(os::from_path(os::to_path(path).filename()));
  if (!readable(path)) {
    view.showInfo(s.textes.text(Txt::MsgLastFileGone, {name}));
    return false;
  }
  SpeedButton_fichier_chargerClick(s, view, path);
  s.start.Label_bienvenue = s.textes.text(Txt::MsgLastFileReady, {name});
  view.stateChanged();
  return true;
}

void store_station(Session& s) {
  StartControls& c = s.start;
  s.station.classe = c.Classe_text();
  s.station.nr_club = c.nr_club;
  s.station.club = selected_club(c);
  // The address typed this run reaches the Cabrillo header, not only a loaded one.
  s.station.email = c.Edit_email;
  c.station_edited = false;
}

bool BitBtn_OKClick(Session& s, LogView& view) {
  StartControls& c = s.start;
  store_station(s);
  // The contest dates follow the date chosen until the first contact is logged; after that
  // opening the log on another day (to export it a week later) leaves them as they are.
  s.log.Date_choisie = format_short_date(c.DateTimePicker1);
  if (!has_contacts(s.Grille)) set_contest_dates(s.log, c.DateTimePicker1);
  // Counted before it is written: the work file holds the marks and points the score line
  // shows, with the station's country as it stands now.
  s.display.StaticText2.clear();
  CalculClick(s, view);
  Affiche_clubs(s);
  Sauve_fichier(s, view, s.files.Chemin_fichier, Unchanged::Kept);
  Affiche_titre(s);
  // The settings only keep language and layout: failing to write them is reported but
  // does not keep the operator from the log.
  write_settings(s, view);
  s.station.email_envoi = text::trim(c.Edit_email);
  s.station.smtp = c.Edit_smtp;
  s.station.port = c.Edit_port;
  view.stateChanged();
  if (s.station.email_envoi.empty() || !s.station.smtp.empty()) return true;
  view.showInfo(s.textes.text(Txt::MsgEmailWithoutSmtp));
  return false;
}
