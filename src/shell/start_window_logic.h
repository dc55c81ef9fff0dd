#pragma once
#include <string>

class LogView;
struct Session;

// The five power categories, in combo order.
extern const char* const kCategories[5];

// Start window creation: title, version, program folders, categories, date, UTC offset.
void start_window_create(Session& s, const std::string& program_folder);
// Enables OK when the station data are complete and a work file exists.
void Controle_saisie(Session& s);
// A new work file at the path chosen in the save dialog.
void BitBtn_creer(Session& s, LogView& view, const std::string& chosen_path);
// Loads the work file chosen in the open dialog.
void SpeedButton_fichier_charger(Session& s, LogView& view, const std::string& chosen_path);
// OK: stores the station, writes the files, recomputes. True when the log window opens.
bool BitBtn_OKClick(Session& s, LogView& view);
