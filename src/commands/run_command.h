#pragma once
#include "commands/command_environment.h"
#include "commands/command_line.h"

// What the command line says when it ends the program by itself (--help, --version, a
// wrong option): printed, and its exit code returned.
int print_reading(const CommandLineReading& reading);

// Whether the line asks for one of the commands run without Qt: --check-logs, --import,
// --stats or --export.
bool asks_command(const CommandLine& line);

// Runs that command; returns its exit code.
int run_command(const CommandEnvironment& env, const CommandLine& line);
