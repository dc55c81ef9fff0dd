#pragma once
#include <string>

class LogView;
struct Session;

// What an import did, for the window's message box or the command line's summary.
struct ImportOutcome {
  bool written = false;  // the new work file holds the imported log
  int imported = 0, left_out = 0, duplicates = 0;
  // The summary line, or why nothing was written (Windows-1252, interface language).
  std::string message;
  // The left-out records, one a line, under their title; empty when none was.
  std::string left_out_lines;
};

// Imports an ADIF or Cabrillo log into a new work file named from chosen_path (as a
// created one is, see Nomme_fichier): the station data the log names replace those of the
// session, its contacts become the log's rows as typed contacts (day as a date, time,
// number, call, report, name, club, club number), the contest dates are the days they
// were made, and the log is counted (Recompte) and written. A log that cannot be read, holds
// no contact, or whose work file exists already changes nothing and writes nothing. The
// session's reference lists must be loaded. A failed write is shown in view and leaves the
// session as it was, with no summary (message empty): nothing was imported.
ImportOutcome Importe_journal(Session& s, LogView& view, const std::string& log_path,
                              const std::string& chosen_path);

// The import command, one for the start window, the log window and --import: the log
// imported into a new work file (Importe_journal), which then becomes the session's work
// file, opened as the Load button opens one (the station's country and club, its language,
// the OK button follow). An empty path (a dialog cancelled) changes nothing.
ImportOutcome Commande_import(Session& s, LogView& view, const std::string& log_path,
                              const std::string& chosen_path);

// The import command in a window, after the operator chose the log and the new work file:
// runs it, then tells the summary and the records left out (the first of them, with their
// lines), or why nothing was written. True when the new work file was written.
bool Importer_journal(Session& s, LogView& view, const std::string& log_path,
                      const std::string& chosen_path);
