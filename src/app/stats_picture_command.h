#pragma once
#include <string>

#include "commands/command_environment.h"

// --stats-png: the statistics picture of a work file in a PNG, with no window. Returns the
// exit code: 0, or 1 with the reason on standard error when the file cannot be read, holds
// no contact, or the picture cannot be written. Needs the QApplication (any platform
// plugin, offscreen included).
int write_statistics_picture(const CommandEnvironment& env, const std::string& work_file,
                             const std::string& png);
