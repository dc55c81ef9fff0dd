/*
 * Builds the program's option list and turns the arguments into a CommandLine whose paths are
 * absolute and encoded as the system names files. describe_command_line fills a QCommandLineParser
 * with four command options and one optional work-file argument. read_command_line runs that
 * parser and then lets at most one command through. A command takes its first path from the
 * option's value and, when it needs a second one, takes that from the single positional argument.
 * Any misuse prints a reason after the application name and exits with 1, so a returned
 * CommandLine has the fields of one command at most.
 */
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
  // Each command option's value is its first path; the second path of --stats-png, --import and
  // --check-logs is the positional argument, not a second option value.
  parser.addOption(QCommandLineOption(
      "stats",
      "Print the statistics of a work file, tab-separated, and end without a window: contacts, "
      "dupes, points, multipliers, score, best_10min and best_60min (contacts per hour and "
      "start), one hour line per UTC hour (contacts, points, new multipliers), and an "
      "outside_days line naming the dated contacts outside the contest days, if any. Only logged "
      "contacts count: not a call typed on the entry row.",
      "work-file"));
  parser.addOption(QCommandLineOption(
      "stats-png",
      "Write the statistics picture of a work file to the PNG file given after it "
      "(--stats-png FILE.160 OUT.png), without a window or a display.",
      "work-file"));
  parser.addOption(QCommandLineOption(
      "import",
      "Import an ADIF (.adi, .adif) or Cabrillo log into a new work file given after it "
      "(--import LOG NEW.160), print one line (contacts imported, left out, duplicates) and end "
      "without a window; the contacts left out are listed on standard error with their line. "
      "An existing work file is never replaced. A log that cannot be read writes nothing and "
      "ends with 1.",
      "log"));
  parser.addOption(QCommandLineOption(
      "check-logs",
      "Check every log of a folder against the others, as a contest committee does, and write "
      "the results into the folder given after it (--check-logs FOLDER OUT): results.csv, "
      "results.html and ubn/CALL.txt, the report of each station. The folder's rules.ini and "
      "members.csv, when there, give the rules and what each member sent. Ends with 1 when the "
      "folder holds no log.",
      "folder"));
  parser.addPositionalArgument(
      "work-file", "A work file (.160) to open: the start window shows it loaded.", "[work-file]");
}

CommandLine read_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  describe_command_line(parser);
  // process() prints and exits by itself for --help, --version and unknown options, so everything
  // below runs only after a successful parse.
  parser.process(arguments);
  CommandLine line;
  QStringList files = parser.positionalArguments();
  // Never returns: it exits with 1, so the checks below need no else branches.
  auto fail = [](const char* why) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), why);
    std::exit(1);
  };
  // Resolves a relative path against the current directory and encodes it with QFile::encodeName,
  // so a name with non-ASCII characters keeps its bytes as a std::string.
  auto absolute = [](const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
  };
  // Counts the command options given: --stats together with --import, for example, sums to 2 and
  // ends here.
  if (int(parser.isSet("stats")) + int(parser.isSet("stats-png")) + int(parser.isSet("import")) +
          int(parser.isSet("check-logs")) >
      1)
    fail("--stats, --stats-png, --import and --check-logs are asked one at a time.");
  // Only one command can be set past this point, so the order of these branches decides nothing;
  // each returns at once and leaves work_file empty.
  if (parser.isSet("check-logs")) {
    if (files.size() != 1) fail("--check-logs takes the folder of logs and the folder to write.");
    line.check_folder = absolute(parser.value("check-logs"));
    line.check_out = absolute(files.front());
    return line;
  }
  if (parser.isSet("import")) {
    if (files.size() != 1) fail("--import takes a log and the new work file to write.");
    line.import_log = absolute(parser.value("import"));
    line.import_target = absolute(files.front());
    return line;
  }
  if (parser.isSet("stats")) {
    // --stats takes no positional argument: a stray path is refused rather than opened as a work
    // file.
    if (!files.isEmpty()) fail("--stats takes one work file and nothing else.");
    line.stats_file = absolute(parser.value("stats"));
    return line;
  }
  if (parser.isSet("stats-png")) {
    if (files.size() != 1) fail("--stats-png takes a work file and the PNG file to write.");
    line.picture_file = absolute(parser.value("stats-png"));
    line.picture_out = absolute(files.front());
    return line;
  }
  // With no command, zero or one positional argument is accepted.
  if (files.size() > 1) {
    std::fprintf(stderr, "%s: only one work file can be opened.\n",
                 qPrintable(QCoreApplication::applicationName()));
    std::exit(1);
  }
  if (!files.isEmpty())
    line.work_file = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
  return line;
}
