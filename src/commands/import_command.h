#pragma once
#include <string>

#include "commands/command_environment.h"

// --import LOG NEW.160: the windows' import command (Commande_import), with no window. Prints
// the summary line on standard output and the contacts left out on standard error. Returns
// the exit code: 0, or 1 with the reason on standard error when nothing was written.
int import_log_file(const CommandEnvironment& env, const std::string& log,
                    const std::string& work_file);
