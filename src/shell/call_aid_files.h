#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/io_error.h"
#include "refdata/call_index.h"

class LogView;
struct FileLocations;
struct Session;

// The master list of active calls sits beside the other reference files (a copy in the
// user's folder wins); the call history is written where the settings go.
std::string Chemin_master(const FileLocations& files);
std::string Chemin_historique(const FileLocations& files);

// What became of reading one call-aid file. A file that is absent is passed over in
// silence; one that is empty, too large, unreadable or holds no call is reported in one
// message and left out.
enum class AidFileOutcome { Absent, Empty, TooLarge, Unreadable, NoCall, Read };

// The master list read into its finished index, or why there is none (the index is then
// empty). Building the index of 85,000 calls takes a while: the log window's thread
// should not wait for it.
struct MasterListRead {
  AidFileOutcome outcome = AidFileOutcome::Absent;
  std::optional<IoError> error;  // the cause, when Unreadable
  CallIndex index;
};
// Reads the master list at path. Touches no session and no view, so that a worker thread
// may run it.
MasterListRead read_master_list(const std::string& path);
// Puts a master list read by read_master_list in place of the session's and reports a
// file that could not serve. On the thread that owns the session.
void install_master_list(Session& s, LogView& view, MasterListRead read);
// Reads the call history in place of the session's, reporting a file that cannot serve.
void Charge_historique(Session& s, LogView& view);
// Both at once: the master list, then the call history. Never stops the program.
void Charge_aides_saisie(Session& s, LogView& view);

// "Importer un historique": the stations of the chosen work files are merged into the
// call history, the files taken in the order of their contest dates so that the later
// file wins, and the history file is written. A file that is not a work file is named in
// one message and passed over. True when the history file was written.
bool Importer_historique(Session& s, LogView& view, const std::vector<std::string>& paths);
