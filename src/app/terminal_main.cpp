// kova160-cli: the commands of the program without Qt or a window, for a terminal, a
// script or a contest committee's computer. The same code as KOVA_160Z's options.
#include "commands/run_command.h"
#include "model/operating_system.h"

int main(int argc, char** argv) {
  const char* const kName = "kova160-cli";
  const CommandLineReading reading =
      read_command_line(ProgramKind::Terminal, kName, os::arguments(argc, argv));
  if (reading.ends) return print_reading(reading);
  return run_command({kName, folders_beside_executable(os::executable_folder())}, reading.line);
}
