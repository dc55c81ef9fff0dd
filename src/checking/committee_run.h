#pragma once
#include <functional>
#include <string>
#include <vector>

#include "checking/check_results.h"

struct Session;

// One check of a folder of received logs, as the command line and the committee's window
// run it: the rules and the members list the folder may hold (rules.ini, members.csv), every
// other file read as a log, the cross-check, and the results written into out_folder.
struct CommitteeRun {
  CheckResults results;
  std::vector<std::string> refused_rules;  // lines of rules.ini that could not be read
  bool no_log = false;                     // the folder holds no readable log: nothing written
};

// The steps of a run for a progress line: reading the files, then counting the logs.
enum class RunStep { Reading, Checking };
using RunProgress = std::function<void(RunStep, int done, int total)>;

// Reads and checks the folder; s must hold the reference lists and the interface language.
// Throws IoError when a result cannot be written (what was written before stays).
CommitteeRun run_committee_check(const std::string& folder, const std::string& out_folder,
                                 Session& s, const RunProgress& progress = {});

// Writes results.csv, results.html and ubn/CALL.txt (one per station) into out_folder,
// making the folders; throws IoError when one cannot be written.
void write_check_results(const CheckResults& results, const std::string& out_folder,
                         const Session& s);

// The name of a station's report: its call, with a character a file name cannot hold ("/")
// as "_", then ".txt".
std::string ubn_file_name(const std::string& call);
