#pragma once
#include <string>

class LogView;
struct Session;

// Loads a work file (Charge_fichier), then applies what follows from what it read: the
// SMTP server guessed from its e-mail address, and its interface language.
void load_work_file(Session& s, LogView& view, const std::string& path);
