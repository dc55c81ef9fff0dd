#include <QApplication>
#include <string>

#include "app/stats_picture_command.h"
#include "commands/run_command.h"
#include "model/operating_system.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  // The command line is read before any window exists, so that --help, --version and the
  // commands answer on a terminal without a display: the commands are those of kova160-cli.
  const CommandLineReading reading =
      read_command_line(ProgramKind::Windows, "KOVA_160Z", os::arguments(argc, argv));
  if (reading.ends) return print_reading(reading);
  const CommandLine& line = reading.line;
  const CommandEnvironment env{"KOVA_160Z", folders_beside_executable(os::executable_folder())};
  if (asks_command(line)) return run_command(env, line);
  if (!line.picture_file.empty()) {
    // The picture is drawn off screen: no display is needed, none is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication painter(argc, argv);
    QApplication::setApplicationName("KOVA_160Z");
    return write_statistics_picture(env, line.picture_file, line.picture_out);
  }
  return run_application(argc, argv, line.work_file);
}
