#pragma once
#include <string>

struct CommandLine;

// --stats and --stats-png: the statistics of a work file on standard output or in a PNG,
// with no window. Returns the exit code: 0, or 1 with the reason on standard error when the
// file cannot be read, holds no contact, or the picture cannot be written. Needs the
// QApplication for the picture (any platform plugin, offscreen included).
int print_statistics(const std::string& work_file);
int write_statistics_picture(const std::string& work_file, const std::string& png);
