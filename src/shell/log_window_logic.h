#pragma once
#include <string>

class LogView;
struct Session;

// Log window creation: fields, grid header, entry row, reference files, real-time entry.
// False when the reference files are missing and the program must end.
bool log_window_create(Session& s, LogView& view);
// The same without reading the country file, which Charge_pays reads later: what the start
// window needs to be shown.
bool log_window_prepare(Session& s, LogView& view);
// One tick of the one-second clock: status line, entry-row date and time, backup copy.
void Timer1Timer(Session& s, LogView& view);
void Mode_directClick(Session& s, LogView& view);
void Mode_differeClick(Session& s, LogView& view);
// After a mouse click: keeps the cursor out of the cells the operator never types
// (typed_cell), taking it to the row's call.
void GrilleClick(Session& s);
// Asks to save unsaved changes; true when the log window may close: Yes saves (when it
// cannot write the work file, another folder is offered: Sauve_ou_ailleurs), No closes
// without saving, Cancel keeps the window open.
bool Peut_fermer(Session& s, LogView& view);
// The log window closes: backup copy and settings file.
void FormClose(Session& s, LogView& view);
void Enregistrer1Click(Session& s, LogView& view);
// "Bye": the work file into the Files folder, then the backup copy.
void BitBtn_quit_save(Session& s, LogView& view);
// The grid's font one point larger ("A+"), up to the largest size the settings file keeps.
void SpeedButton_fontupClick(Session& s);
// The grid's font back to its default ("A-").
void SpeedButton_FontdwnClick(Session& s);
// The grid's font one point smaller, down to the smallest size the settings file keeps.
void grid_font_smaller(Session& s);
// The guide in the interface language (French, or the language's own page when the program
// folder has one, else English); empty when it does not exist.
std::string help_file_path(const Session& s);
// The status line of the clock (without its seconds: as a screen reader is told it).
std::string clock_status_line(const Session& s, bool seconds = true);
