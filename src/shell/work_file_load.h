#pragma once
#include <string>

#include "logging/station_count.h"

class LogView;
struct Session;

// Loads a work file (Charge_fichier), then applies what follows from what it read: the
// station's own country, the count of the log, the SMTP server guessed from its e-mail
// address, its interface language, and its station club shown in the start window
// (show_loaded_club).
void load_work_file(Session& s, LogView& view, const std::string& path);

// After a work file is read: its station club is shown in Club as the entry of the list
// that names it, or else as it stands, and the operator is told that the list lacks it;
// OK then saves it unchanged. A file without a club shows "<NM>".
void show_loaded_club(Session& s, LogView& view);

// The log window's open command: the chosen file becomes the work file and is loaded.
void open_work_file(Session& s, LogView& view, const std::string& path);

