#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

void describe_command_line(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Contest logger for the KOVA 160 m CW contest: station data, a QSO grid with real-time\n"
      "and deferred entry, duplicate and club checks, score, text report, ADIF and Cabrillo\n"
      "exports, and mailing of the Cabrillo log.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      "work-file", "A work file (.160) to open: the start window shows it loaded.", "[work-file]");
}

CommandLine read_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  describe_command_line(parser);
  parser.process(arguments);
  CommandLine line;
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fprintf(stderr, "%s: only one work file can be opened.\n",
                 qPrintable(QCoreApplication::applicationName()));
    std::exit(1);
  }
  if (!files.isEmpty())
    line.work_file = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
  return line;
}
