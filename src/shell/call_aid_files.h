#pragma once
#include <string>
#include <vector>

class LogView;
struct FileLocations;
struct Session;

// The master list of active calls sits beside the other reference files (a copy in the
// user's folder wins); the call history is written where the settings go.
std::string Chemin_master(const FileLocations& files);
std::string Chemin_historique(const FileLocations& files);

// Reads the master list and the call history at start. A file that is absent is passed
// over in silence; one that is empty, too large, unreadable or holds no call is reported
// in one message and left out. Never stops the program.
void Charge_aides_saisie(Session& s, LogView& view);

// "Importer un historique": the stations of the chosen work files are merged into the
// call history, the files taken in the order of their contest dates so that the later
// file wins, and the history file is written. A file that is not a work file is named in
// one message and passed over. True when the history file was written.
bool Importer_historique(Session& s, LogView& view, const std::vector<std::string>& paths);
