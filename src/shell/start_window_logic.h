#pragma once
#include <string>

#include "model/program_layout.h"

#include "model/short_date.h"

class DriveSource;
class LogView;
class TimeZone;
struct Session;

// The start window's rules. The window keeps s.start in step with its controls: it
// passes each user action here, then shows s.start again (on LogView::stateChanged).

// The five power categories, in combo order.
extern const char* const kCategories[5];

// Where a handler wants the focus afterwards.
enum class Focus { Stay, Next };

// FormCreate: title, version, program folders (the layout they call for, the user's
// folders prepared in the installed one, their problems shown in view when given),
// categories, file label, today's date, UTC offset into Edit_UTC and the station, backup
// drives into ComboBox_save.
void start_window_create(Session& s, const ProgramFolders& folders, const TimeZone& zone,
                         const DriveSource& drives, LogView* view = nullptr);
// FormClose (also the end button BitBtn_ExitClick): writes the settings file; the
// program then ends.
void start_window_close(Session& s, LogView& view);
// Whether the start window may end the program: with station data typed over a loaded work
// file, or unsaved contacts, the operator is asked first (Yes saves, Cancel stays).
bool Peut_fermer_accueil(Session& s, LogView& view);
// The station record takes what the start window shows (as OK does before it saves).
void store_station(Session& s);

// Enables OK when the station data are complete and a work file exists.
void Controle_saisie(Session& s);

// The edit boxes of the window; call to pays are the station fields, in tab order.
enum class StartEdit {
  call,
  Prenom,
  nom,
  nr_club,
  rue,
  Ville,
  Zip,
  pays,
  Edit_call_op,
  Edit_email,
  Edit_smtp,
  Edit_port,
  Edit_UTC,
};
// The text of an edit box in s.start.
std::string& edit_text(Session& s, StartEdit edit);
// Whether typed letters become capitals.
bool edit_is_upper(StartEdit edit);
// <edit>Change: stores the new text (in capitals where the box wants them), then runs
// the box's change handler: Controle_saisie for the station fields, the operator's call
// for Edit_call_op, the SMTP guess for Edit_email, nothing for the others.
void edit_change(Session& s, LogView& view, StartEdit edit, const std::string& text);
// <edit>Exit: the station field takes the text (callExit for call); Controle_saisie.
void edit_exit(Session& s, StartEdit edit);
// <edit>KeyPress: Enter in a station field moves the focus on, inserting nothing.
Focus edit_key_press(StartEdit edit, char key);

// callExit: trims the call sign, stores it, finds its DXCC and continent and selects
// the DXCC in ComboBox_DXCC.
void callExit(Session& s);
// ComboBox_DXCCChange: the operator corrects the DXCC (the continent is kept).
void ComboBox_DXCCChange(Session& s, int index);
// ClubClick: an entry of Club is picked; "<NM>" gives club number "0".
Focus ClubClick(Session& s, int index);
// ClubChange: text typed into Club selects the entry it spells, or stays as typed.
void ClubChange(Session& s, const std::string& text);
// ClubExit: the station's club is the selected entry, or the club typed, without its "-".
void ClubExit(Session& s);
// ClasseChange, ClasseClick (an entry is picked), ClasseExit (the station takes it).
void ClasseChange(Session& s, int index);
Focus ClasseClick(Session& s, int index);
void ClasseExit(Session& s);
// DateTimePicker1Exit: the chosen contest date.
void DateTimePicker1Exit(Session& s, const Date& date);

// Before either file dialog: the dialogs open in Dossier_files. False, with the I/O
// error shown, when that folder is gone (the command is then abandoned).
bool Dossier_files_pret(Session& s, LogView& view);
// BitBtn_creerClick after the save dialog: a new, empty work file at the chosen path
// (named by Nomme_fichier) carrying the station data. An existing file of that name is
// replaced only when the operator agrees. An empty path (dialog cancelled) or a refusal
// only runs Controle_saisie. The window asks Peut_changer_journal before the dialog.
void BitBtn_creerClick(Session& s, LogView& view, const std::string& chosen_path);
// SpeedButton_fichier_chargerClick after the open dialog: loads the chosen work file
// and selects its DXCC and club; a file gone meanwhile gets a beep and an error box.
// An empty path (dialog cancelled) only runs Controle_saisie. The window asks
// Peut_changer_journal before the dialog.
void SpeedButton_fichier_chargerClick(Session& s, LogView& view, const std::string& chosen_path);
// At start: the work file of the last run (Dernier_fichier) opened again as the Load button
// would, with Label_bienvenue saying so. True when it was; a file gone or unreadable is told
// to the operator and leaves the window as at a first start, the settings still naming it.
bool Rouvre_dernier_fichier(Session& s, LogView& view);
// OK: stores the station, recomputes the score, writes the work file (unless it already
// holds those very bytes, as right after a load of a log counted before) and the settings.
// True when the log window takes over; false when an e-mail address has no SMTP server
// (the message is shown and the start window stays).
bool BitBtn_OKClick(Session& s, LogView& view);
