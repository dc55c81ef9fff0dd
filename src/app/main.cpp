#include <QApplication>
#include <QCoreApplication>
#include <string>

#include "app/command_line.h"
#include "app/check_logs_command.h"
#include "app/import_command.h"
#include "app/stats_command.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  // The command line is read before any window exists, so that --help, --version and
  // --stats answer on a terminal without a display.
  CommandLine line;
  {
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationName("KOVA_160Z");
    QCoreApplication::setApplicationVersion(KOVA_VERSION);
    line = read_command_line(QCoreApplication::arguments());
    if (!line.stats_file.empty()) return print_statistics(line.stats_file);
    if (!line.import_log.empty()) return import_log_file(line.import_log, line.import_target);
    if (!line.check_folder.empty()) return check_log_folder(line.check_folder, line.check_out);
  }
  if (!line.picture_file.empty()) {
    // The picture is drawn off screen: no display is needed, none is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication painter(argc, argv);
    QApplication::setApplicationName("KOVA_160Z");
    return write_statistics_picture(line.picture_file, line.picture_out);
  }
  return run_application(argc, argv, line.work_file);
}
