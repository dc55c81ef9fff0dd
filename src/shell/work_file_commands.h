#pragma once
#include <string>

class LogView;
struct Session;

// Commands that put the log into another work file, or keep it from being lost when the
// log is left. Every question is asked in the interface language.

// Save as: the log is written to the work file named from the chosen path (Nomme_fichier)
// and then goes on in that file. Another existing file of that name is replaced only when
// the operator agrees. True when written; on a refusal or a failure the log stays in its
// old file.
bool Enregistrersous(Session& s, LogView& view, const std::string& chosen_path);
// Writes the log to its work file; when that fails, offers to save it in another folder
// until it is written or the operator gives up. True when the log is saved.
bool Sauve_ou_ailleurs(Session& s, LogView& view);
// Before another work file replaces the log (create, load, open): unsaved changes get the
// save question. Yes saves (elsewhere if need be), No drops the changes, Cancel keeps the
// log. True when the log may be replaced.
bool Peut_changer_journal(Session& s, LogView& view);
