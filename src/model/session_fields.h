#pragma once
// The parts one run of the program is made of (see Session in session/session.h): the
// log's fields, what the windows show, the settings kept and the language's texts.
#include <string>
#include <vector>

#include "model/file_locations.h"
#include "model/language_texts.h"
#include "model/log_progress.h"
#include "model/qso_table.h"
#include "model/radio_state.h"
#include "model/short_date.h"
#include "model/station.h"
#include "model/table_multis.h"

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct WindowRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Outer position and size of the four windows (and the mail window).
struct Geometry {
  WindowRect form_main{400, 90, 1000, 900};  // log window
  WindowRect form2{510, 240, 950, 600};      // start window
  WindowRect form3{450, 250, 450, 250};      // about box
  WindowRect form_mail{380, 175, 530, 285};  // mail window
};

// Presentation of the log grid that the settings file keeps. The default widths hold each
// column's header and its longest value ("06/12/2026", "21:34") in the grid's bold font.
struct GridLayout {
  std::vector<int> column_widths{100, 64, 72, 110, 64, 120, 110, 80, 48, 100};
  int font_size = 10;
  int row_height = 20;
};

// The fields owned by the log window.
struct LogFields {
  int Nb_qso = 1;
  std::string Version_fichier = "V: 2.9.0.0";
  bool Modifie = false;
  bool Temps_reel = true;
  std::string Nr_qso_suivant;
  double Heure_courante = 0;
  double Heure_sauvegarde = 0;
  std::string Date_jour1;
  std::string Date_jour2;
  std::string Date_choisie;
  TableMultis Table_multis;
  long long Total_pts = 0;  // hand-typed points can be any size
  int Total_multis = 0;
  int Qso_valides = 0;
  // The day number the operator typed into the entry row (row and text) in deferred entry:
  // completing that contact keeps it instead of taking the day of the contact above.
  int typed_day_row = 0;
  std::string typed_day;
  // The row, call and day last checked for duplicates: completing the contact checks it
  // again only when it is logged with another call or day.
  int checked_row = 0;
  std::string checked_call, checked_day;
  // A logged contact was changed in its cell editor: the log is counted again when the
  // editor closes.
  bool recount_pending = false;
  // The logged contact whose time is being edited, and the time it had before.
  int time_edit_row = 0;
  std::string time_before_edit;
  // The failure of the backup copy last shown, so that it is not shown at every tick.
  std::string Erreur_secours;
};

// A partial-call match: a call of this log, one of this log already worked on the
// entry's day (shown in the dupe colour), or one of the master list only.
enum class PartialSource { Log, WorkedToday, Master };

// A sound that tells of a key's outcome without speech (logging/entry_sound.h).
enum class EntrySound { None, Dupe, UnknownClub };
// Whether the sounds play: off, on, or while a screen reader runs (the settings file's
// [Sons] Choix: 0, 1, -1).
enum class SoundChoice { WithScreenReader = -1, Off = 0, On = 1 };

// What the log window shows besides the grid.
struct LogDisplay {
  std::string caption;
  std::string Label2;  // status line of the clock (empty until its first tick)
  std::string Label3 = "Saisie en temps r\xE9" "el";  // entry-mode banner
  Rgb Label3_color{0, 128, 0};
  std::string Statictext1;  // messages of the checks and of scoring
  std::string StaticText2;  // score line
  std::vector<std::string> clubs_panel;
  std::vector<std::string> Calls_Partiels;  // partial-call matches
  // Beside each match, where it comes from; the first match is the typed call itself
  // when Calls_Partiels_exact.
  std::vector<PartialSource> Calls_Partiels_source;
  bool Calls_Partiels_exact = false;
  // What a screen reader says of the last key (the sentences of spoken_entry.h), and how
  // many sentences were said so far: a count that moved is a sentence to say, the same
  // text included.
  std::string spoken;
  unsigned spoken_count = 0;
  // Statictext1 tells of a duplicate just logged: it stays until the next call is typed.
  bool Statictext1_dupe = false;
  // The sound of the last key that gave one, and how many were given so far.
  EntrySound sound = EntrySound::None;
  unsigned sound_count = 0;
};

// The texts of the start window's controls that the rest of the program reads or sets.
struct StartControls {
  std::string Caption;  // window title
  std::string call, nr_club, Prenom, nom, rue, Ville, Zip, pays;
  std::string Edit_email, Edit_smtp, Edit_port, Edit_call_op, Edit_UTC;
  // The operator typed the server or port (or they came back from the settings): the
  // SMTP table's guess no longer replaces them.
  bool smtp_typed = false;
  // Connection security ("aucune", "starttls", "tls"; empty: the port's usual one) and
  // login name (empty: the e-mail address), chosen in the mail window.
  std::string Smtp_securite;
  std::string Smtp_utilisateur;
  std::vector<std::string> Club_items;
  int Club_index = -1;
  // The text of the Club box when it names none of its entries (Club_index -1): a club
  // typed, or loaded from a work file, that the club list lacks.
  std::string Club_text;
  std::vector<std::string> Classe_items;
  int Classe_index = -1;
  std::vector<std::string> ComboBox_DXCC_items;
  int ComboBox_DXCC_index = -1;
  std::vector<std::string> ComboBox_save_items{"Nil"};
  std::string ComboBox_save_text = "Nil";
  Date DateTimePicker1;
  std::string Label_nomfichier;
  // Said at start when the last run's work file was opened again, until another is chosen.
  std::string Label_bienvenue;
  std::string Label_version;
  bool BitBtn_OK_enabled = false;
  // Station data typed since the work file was created, loaded or saved by OK.
  bool station_edited = false;
  bool Label_club_enabled = false;
  bool Label_classe_enabled = false;

  std::string Classe_text() const {
    return Classe_index >= 0 && Classe_index < static_cast<int>(Classe_items.size())
               ? Classe_items[Classe_index]
               : std::string();
  }
};
