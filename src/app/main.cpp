#include <QCoreApplication>
#include <string>

#include "app/command_line.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  // The command line is read before any window exists, so that --help and --version answer
  // on a terminal without a display.
  std::string work_file;
  {
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationName("KOVA_160Z");
    QCoreApplication::setApplicationVersion(KOVA_VERSION);
    work_file = read_command_line(QCoreApplication::arguments()).work_file;
  }
  return run_application(argc, argv, work_file);
}
