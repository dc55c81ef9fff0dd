#pragma once
#include <QStringList>
#include <string>

class QCommandLineParser;

// What the command line asks of the program.
struct CommandLine {
  std::string work_file;  // absolute path of a work file to open, or empty
  // --stats FILE: print the work file's statistics and end, no window.
  std::string stats_file;
  // --stats-png FILE OUT.png: write the statistics picture of the work file and end.
  std::string picture_file, picture_out;
  // --import LOG NEW.160: import an ADIF or Cabrillo log into a new work file and end.
  std::string import_log, import_target;
  // --check-logs FOLDER OUT: check the received logs of a folder and write the results.
  std::string check_folder, check_out;
};

// The program's options and argument. --help, the manual page and the parser all read them
// from here, so they never disagree.
void describe_command_line(QCommandLineParser& parser);

// Reads the arguments (the first is the executable). --help and --version print to standard
// output and end the program with 0; a wrong option prints why and ends it with 1. Needs a
// QCoreApplication carrying the program's name and version.
CommandLine read_command_line(const QStringList& arguments);
