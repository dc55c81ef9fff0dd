// Writes the manual page of the program, from the same description as its --help, to the
// file given as the first argument. Run by the build.
#include <QDate>
#include <QDateTime>
#include <fstream>

#include "app/man_page.h"
#include "commands/command_line.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  // A package build sets SOURCE_DATE_EPOCH so that the page is the same at every build.
  QDate date = QDate::currentDate();
  if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
    date = QDateTime::fromSecsSinceEpoch(qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(),
                                         Qt::UTC).date();
  std::ofstream out(argv[1], std::ios::binary);
  out << man_page_from_help(help_text(ProgramKind::Windows, argv[2]), argv[2], KOVA_VERSION,
                            date.toString("yyyy-MM").toStdString())
      << ".SH FILES\n"
         ".TP\n.I *.160\nWork files: the station data and the log, one value a line.\n"
         ".TP\n.I KOVA_160.ini\nThe settings, written when the program ends.\n"
         ".TP\n.I KOVA160M_EN.html, KOVA160M_FR.html\nThe user guide, opened by F1.\n";
  return out ? 0 : 1;
}
