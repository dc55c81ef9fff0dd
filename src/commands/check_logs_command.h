#pragma once
#include <string>

#include "commands/command_environment.h"

// --check-logs FOLDER OUT: the received logs of FOLDER checked against each other, and the
// results (results.csv, results.html, ubn/) written into OUT, with no window. The progress
// goes to standard error log by log (a line rewritten on a terminal; in a file or a pipe a
// line a log when the folder holds 50 logs or more); the members read, the files left out
// with their reasons and the calls that sent two logs are named there too. Returns the exit code: 0, or 1 with the
// reason on standard error when FOLDER holds no log or a result cannot be written.
int check_log_folder(const CommandEnvironment& env, const std::string& folder,
                     const std::string& out);
