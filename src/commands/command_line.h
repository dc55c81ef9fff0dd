#pragma once
#include <string>
#include <vector>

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
  // --export FILE.160: write the text report, ADIF and Cabrillo files beside the work file.
  std::string export_file;
};

// The two programs that read this command line: the program with its windows (a work file
// to open, the statistics picture drawn by Qt), and the terminal program without Qt, which
// runs the commands alone.
enum class ProgramKind { Windows, Terminal };

// --help's text: the usage line (with the executable as it was called), the description,
// the options and the argument, each description wrapped beside its option. The manual
// page is written from it.
std::string help_text(ProgramKind kind, const std::string& executable);

// The arguments read (the first is the executable). When they end the program (--help,
// --version, a wrong option), `ends` is set with what to print on standard output and
// standard error and the exit code: 0 for --help and --version, 1 for an error (the error
// line starts with the program's name).
struct CommandLineReading {
  CommandLine line;
  bool ends = false;
  int exit_code = 0;
  std::string out, err;
};
CommandLineReading read_command_line(ProgramKind kind, const std::string& name,
                                     const std::vector<std::string>& arguments);
