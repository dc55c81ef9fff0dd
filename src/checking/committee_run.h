#pragma once
#include <functional>
#include <string>
#include <vector>

#include "checking/check_results.h"
#include "checking/members_list.h"

struct Session;

// One check of a folder of received logs, as the command line and the committee's window
// run it: the rules and the members list the folder may hold (rules.ini, members.csv), every
// other file read as a log, the cross-check, and the results written into out_folder (which
// may be the folder itself: what a check writes is never read as a log).
struct CommitteeRun {
  CheckResults results;
  std::vector<std::string> refused_rules;  // lines of rules.ini that could not be read
  int members_read = -1;                   // members of members.csv; -1: the folder has none
  std::vector<RefusedMember> refused_members;  // its lines that gave no member
  bool no_log = false;                     // the folder holds no readable log: nothing written
};

// The passes of a run, each told log by log: reading the files, counting each log, then
// cross-checking each against the others. name is the file read or the call counted.
enum class RunStep { Reading, Counting, CrossChecking };
using RunProgress = std::function<void(RunStep, int done, int total, const std::string& name)>;

// What a progress callback throws to stop the run: it ends before anything is written.
struct CheckCancelled {};

// Reads and checks the folder; s must hold the reference lists and the interface language.
// Throws IoError when a result cannot be written (what was written before stays).
CommitteeRun run_committee_check(const std::string& folder, const std::string& out_folder,
                                 Session& s, const RunProgress& progress = {});

// Writes the station reports (ubn/, named by ubn_file_name of ubn_report.h), results.csv and results.html
// into out_folder, making the folders; throws IoError when one cannot be written.
void write_check_results(const CheckResults& results, const std::string& out_folder,
                         const Session& s);
