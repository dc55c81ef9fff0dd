#pragma once
#include <string>

#include "commands/command_environment.h"

// --export FILE.160: the text report (.TXT), the ADIF file (.ADI) and the Cabrillo log (.LOG)
// of the work file written beside it, as the log window's export writes them, with no
// window; their paths are printed on standard output, one a line. Contacts without a
// readable date or time are left out of the files, as when the operator goes on without
// them, and named on standard error. Returns the exit code: 0, or 1 with the reason on
// standard error when the work file cannot be read or a file cannot be written.
int export_work_file(const CommandEnvironment& env, const std::string& work_file);
