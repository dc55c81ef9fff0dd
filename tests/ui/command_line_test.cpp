/*
 * Runs the built program as a child process with no display, and checks what each command-line
 * form prints and writes and the exit code it ends with. run_program is the one road into the
 * program. The --stats and --import checks compare its output with figures that this process
 * computes from the same work file: sample_work_files saves the sample logs into a TempDir, and
 * text_report_summary loads a file with the program folder's reference lists, recounts it and
 * reads the score line back from the text report. The help text is also checked against the
 * installed manual page, and ldd checks which libraries the program links itself and which its
 * plugins link.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QImage>
#include <filesystem>
#include <map>
#include <sstream>

#include "commands/command_line.h"
#include "app/man_page.h"
#include "checking/cabrillo_text.h"
#include "export/cabrillo.h"
#include "export/export_sample.h"
#include "export/text_report.h"
#include "logging/score.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "model/text_util.h"
#include "refdata/country_table.h"
#include "session/reference_files.h"
#include "session/country_lookup.h"
#include "shell/start_window_logic.h"
#include "ui/start_window.h"
#include "ui/stats_chart.h"
#include "ui_fixture.h"

namespace {

// The built executable. It is both what gets launched and the name the usage line is expected to
// print.
const QString kProgram = QString(KOVA_PROGRAM_DIR) + "/KOVA_160Z";

// exit_code is -1 when the program crashed or had to be killed, so such a run never matches an
// expected 0 or 1.
struct ProgramRun {
  int exit_code;
  QString out, err;
};

// Runs the program as a terminal would, with no display at all.
ProgramRun run_program(const QStringList& arguments, const QString& program = kProgram) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With no display variables and no platform override, a command that needed a window system
  // fails here rather than passing on a desktop session.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  // The run gets 20 seconds. After kill, the second wait reaps the process, and "did not end" in
  // err shows up in the failing assertion's message.
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    return {-1, {}, "did not end"};
  }
  // A CrashExit is reported as -1 whatever exitCode() holds.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(CommandLineArguments, HelpAndVersionAnswerOnStandardOutputAndEnd) {
  const struct Case {
    const char* option;
    QString first_line;
  } cases[] = {
      {"--help", "Usage: " + kProgram + " [options] [work-file]"},
      {"-h", "Usage: " + kProgram + " [options] [work-file]"},
      {"--version", QString("KOVA_160Z ") + KOVA_VERSION},
      {"-v", QString("KOVA_160Z ") + KOVA_VERSION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    ProgramRun r = run_program({c.option});
    EXPECT_EQ(r.exit_code, 0);
    // Only the first line of the output is compared: the usage line, or the name and version.
    EXPECT_EQ(r.out.section('\n', 0, 0), c.first_line);
    EXPECT_EQ(r.err, "");
  }
}

TEST(CommandLineArguments, WrongOptionOrTwoFilesEndWithAnErrorOnStandardError) {
  // The two file names need not exist: only exit code 1, empty standard output and some standard
  // error are expected.
  for (QStringList arguments : {QStringList{"--frobnicate"}, QStringList{"a.160", "b.160"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    ProgramRun r = run_program(arguments);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

// The manual page carries every option and argument --help lists, with the same words.
TEST(CommandLineArguments, ManualPageSaysWhatHelpSays) {
  QFile page(KOVA_MAN_PAGE);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  QString roff = QString::fromUtf8(page.readAll());
  // roff writes a minus as "\-" and a printable backslash as "\e". Undoing both lets the help text
  // be searched for directly.
  roff.replace("\\-", "-").replace("\\e", "\\");
  ProgramRun help = run_program({"--help"});
  ASSERT_EQ(help.exit_code, 0);
  // An entry is a line indented by exactly two spaces, holding a term, two or more spaces and a
  // description. "  -h, --help  Shows help" gives "-h, --help" and "Shows help". A wrapped
  // continuation line starts with more than two spaces, so it is skipped and only the first line
  // of a description is searched for.
  QRegularExpression entry("^  (\\S.*?)  +(\\S.*)$", QRegularExpression::MultilineOption);
  int entries = 0;
  for (auto m = entry.globalMatch(help.out); m.hasNext(); ++entries) {
    auto found = m.next();
    // The term must stand on its own bold line, as man_page_from_help writes it.
    EXPECT_TRUE(roff.contains(".B " + found.captured(1) + "\n")) << found.captured(1).toStdString();
    EXPECT_TRUE(roff.contains(found.captured(2))) << found.captured(2).toStdString();
  }
  EXPECT_GE(entries, 4);  // help, version, the commands, the work file
  EXPECT_TRUE(roff.startsWith(".TH KOVA_160Z 1 "));
  EXPECT_TRUE(roff.contains(".B KOVA_160Z\n[options] [work-file]\n"));
}

// Wrapped descriptions come back whole, and text that roff would read as a request or an
// escape is printed as it is.
TEST(CommandLineArguments, ManualPageKeepsTheTextOfEachEntry) {
  // The first case joins a wrapped description into one line and escapes each '-' as "\-". The
  // second prefixes "\&" to a description that starts with '.', so roff does not read it as a
  // request, and writes the backslash as "\e".
  const struct Case {
    std::string help, expected;
  } cases[] = {
      {"Usage: ./x [options]\nA tool.\n\nOptions:\n  -a, --all  Long text that\n"
       "             goes on.\n",
       ".TP\n.B \\-a, \\-\\-all\nLong text that goes on.\n"},
      {"Usage: ./x [options]\nA tool.\n\nArguments:\n  file  .160 or C:\\dir\n",
       ".SH ARGUMENTS\n.TP\n.B file\n\\&.160 or C:\\edir\n"},
  };
  for (const Case& c : cases) {
    // The program name, version and date are passed in; the NAME line is built from the name and
    // the help's second line without its final period.
    const std::string page = man_page_from_help(c.help, "x", "1.0", "2026-12");
    EXPECT_NE(page.find(c.expected), std::string::npos) << page;
    EXPECT_NE(page.find(".SH NAME\nx \\- A tool\n"), std::string::npos) << page;
  }
}

class WorkFileArgument : public ProgramFixture {};

TEST_F(WorkFileArgument, OpensTheStartWindowWithThatFileLoaded) {
  Session& s = program->session();
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  Station& st = s.station;
  // Every field of the form and of the station is given a value; only the call is checked after
  // the reload.
  c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  st.prenom = st.nom = st.nr_club = st.ville = st.zip = st.pays = "X";
  // Outside the work-file folder, as a file manager may give any file.
  std::filesystem::create_directories(dir.file("elsewhere"));
  const std::string file = dir.file("elsewhere") + "/argument.160";
  BitBtn_creerClick(s, program->view(), file);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(file)));
  // The test relies on the file under dir outliving this simulated restart, because it is loaded
  // again after SetUp.
  TearDown();
  SetUp();  // a new start of the program, with the file on its command line

  // The path is already absolute, so read_command_line returns it unchanged.
  CommandLine line = read_command_line(ProgramKind::Windows, "KOVA_160Z", {"KOVA_160Z", file}).line;
  EXPECT_EQ(line.work_file, file);
  program->start(line.work_file);
  StartWindow& w = program->startWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  EXPECT_EQ(w.findChild<QLineEdit*>("call")->text(), "F6ABC");
  EXPECT_TRUE(w.findChild<QPushButton*>("BitBtn_OK")->isEnabled());
  // Nom_fichier holds the file's name alone, without the folder it was opened from.
  EXPECT_EQ(program->session().files.Nom_fichier, "argument.160");
  // Any message box shown during the load would be recorded in boxes and fail this test.
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

// No argument gives an empty work file. A relative name is resolved against the current folder,
// e.g. "log.160" becomes here + "/log.160".
TEST(CommandLineArguments, WorkFileArgumentBecomesAnAbsolutePath) {
  const QString here = QDir::currentPath();
  const struct Case {
    std::vector<std::string> arguments;
    std::string work_file;
  } cases[] = {
      {{"KOVA_160Z"}, ""},
      {{"KOVA_160Z", "/tmp/log.160"}, "/tmp/log.160"},
      {{"KOVA_160Z", "log.160"}, (here + "/log.160").toStdString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read_command_line(ProgramKind::Windows, "KOVA_160Z", c.arguments).line.work_file,
              c.work_file);
}

// The sample logs as work files: the export sample, a generated night, and the model's
// small log.
std::vector<std::string> sample_work_files(const TempDir& dir) {
  // The loop value 0 picks the export sample. Any other value goes to fill_generated_log and names
  // the file, e.g. sample130.160, which is the vector's last entry.
  std::vector<std::string> files{std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160"};
  for (int generated : {0, 130}) {
    FakeClock clock;
    Session s(clock);
    ScriptedView view;
    if (generated == 0)
      export_sample::fill_sample_log(s);
    else
      export_sample::fill_generated_log(s, generated);
    // text_report_summary looks the country up from start.call after loading, so the call is
    // copied from the station before saving.
    s.start.call = s.station.indicatif;
    files.push_back(dir.file("sample" + std::to_string(generated) + ".160"));
    EXPECT_TRUE(Sauve_fichier(s, view, files.back())) << files.back();
  }
  return files;
}

// The summary of the text report the program writes for a work file (QSO valides, points,
// multipliers, score): the file loaded in this process with the program folder's lists,
// counted, and its report read back.
std::vector<long long> text_report_summary(const std::string& path) {
  FakeClock clock;
  Session s(clock);
  ScriptedView view;
  // The trailing slash matters because the reference files are named inside this folder. These are
  // the same lists the program in the child process reads.
  s.files.Dossier_programme = std::string(KOVA_PROGRAM_DIR) + "/";
  EXPECT_TRUE(Charge_references(s, view));
  Charge_fichier(s, view, path);
  // The DXCC and continent are derived from the call before Recompte, because the points and
  // multipliers depend on them.
  s.station.dxcc = Cherche_DXCC(s, s.start.call);
  s.station.continent = Continent_DXCC(s, s.station.dxcc);
  Recompte(s);
  std::ostringstream out;
  write_text_report(s, out);
  // Picks out the summary line of three counts and the score between dashes. For example "\r\n
  // 12   34   5 - 170 -\r\n" gives {12, 34, 5, 170}.
  const QRegularExpressionMatch m =
      QRegularExpression("\\r\\n +(\\d+) +(\\d+) +(\\d+) +- (\\d+) -\\r\\n")
          .match(QString::fromLatin1(out.str().c_str()));
  EXPECT_TRUE(m.hasMatch());
  return {m.captured(1).toLongLong(), m.captured(2).toLongLong(), m.captured(3).toLongLong(),
          m.captured(4).toLongLong()};
}

TEST(StatisticsCommand, StatsPrintsTheTextReportsScoreWithNoDisplay) {
  TempDir dir;
  for (const std::string& file : sample_work_files(dir)) {
    SCOPED_TRACE(file);
    const ProgramRun r = run_program({"--stats", QString::fromStdString(file)});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    std::map<QString, QStringList> lines;
    int hours = 0;
    // Each line is a key, a tab and its fields. The map keeps only the last line of each key, so
    // the repeated "hour" lines are counted separately.
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
      const QStringList fields = line.split('\t');
      hours += fields[0] == "hour" ? 1 : 0;
      lines[fields[0]] = fields.mid(1);
    }
    const std::vector<long long> summary = text_report_summary(file);
    ASSERT_EQ(summary.size(), 4u);
    // Points, multipliers and score must equal the text report's exactly. The contact count is
    // only checked for being a number.
    EXPECT_EQ(lines["points"], QStringList{QString::number(summary[1])});
    EXPECT_EQ(lines["multipliers"], QStringList{QString::number(summary[2])});
    EXPECT_EQ(lines["score"], QStringList{QString::number(summary[3])});
    EXPECT_GT(summary[3], 0);
    EXPECT_TRUE(QRegularExpression("^\\d+$").match(lines["contacts"].value(0)).hasMatch());
    // A best period is a count followed by its start date and time, rejoined with spaces for the
    // match.
    for (const char* best : {"best_10min", "best_60min"})
      EXPECT_TRUE(QRegularExpression("^\\d+ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$")
                      .match(lines[best].join(' '))
                      .hasMatch())
          << best;
    EXPECT_GE(hours, 1);
  }
}

TEST(StatisticsCommand, StatsPngWritesThePictureWithNoDisplay) {
  TempDir dir;
  const std::string file = sample_work_files(dir).back();
  const QString png = QString::fromStdString(dir.file("night.png"));
  const ProgramRun r = run_program({"--stats-png", QString::fromStdString(file), png});
  ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "");
  const QImage picture(png);
  ASSERT_EQ(picture.size(), kStatsPictureSize);
  // The bars are drawn: their colour fills some pixels.
  int bar_pixels = 0;
  // Every second pixel in both directions is sampled, a quarter of the picture. It must equal the
  // bar colour exactly.
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2)
      bar_pixels += picture.pixelColor(x, y) == QColor(70, 130, 180) ? 1 : 0;
  EXPECT_GT(bar_pixels, 500);
}

// A program folder whose chart plugin is missing: the picture command tells why and ends
// with 1, and the text figures, which need no plugin, still print.
TEST(StatisticsCommand, WithoutTheChartPluginThePictureCommandSaysWhyAndEndsWithOne) {
  TempDir dir;
  const std::string file = sample_work_files(dir).back();
  const std::filesystem::path folder = dir.file("program");
  // The whole folder is copied so that the copied program still finds its other files beside it,
  // all but the chart plugin removed next.
  std::filesystem::copy(KOVA_PROGRAM_DIR, folder, std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::remove(folder / "libkova_charts.so"));
  const QString program = QString::fromStdString((folder / "KOVA_160Z").string());
  const QString png = QString::fromStdString(dir.file("night.png"));
  const ProgramRun r = run_program({"--stats-png", QString::fromStdString(file), png}, program);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.err.contains("libkova_charts.so")) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(png));
  // The text command runs from the same folder, so the plugin is needed only for the picture.
  EXPECT_EQ(run_program({"--stats", QString::fromStdString(file)}, program).exit_code, 0);
}

TEST(StatisticsCommand, AFileThatCannotBeReadOrHoldsNoContactEndsWithOne) {
  TempDir dir;
  // A work file with the station and no contact.
  {
    FakeClock clock;
    Session s(clock);
    ScriptedView view;
    export_sample::set_station(s);
    export_sample::clear_log(s);
    ASSERT_TRUE(Sauve_fichier(s, view, dir.file("empty.160")));
  }
  text_file::write_or_throw(dir.file("garbage.160"), "not a work file\r\n");
  const QString png = QString::fromStdString(dir.file("out.png"));
  // The last case gives --stats-png no output path, and its message must name PNG.
  const struct Case {
    QStringList arguments;
    QString says;
  } cases[] = {
      {{"--stats", QString::fromStdString(dir.file("missing.160"))}, "missing.160"},
      {{"--stats", QString::fromStdString(dir.file("garbage.160"))}, "garbage.160"},
      {{"--stats", QString::fromStdString(dir.file("empty.160"))}, "no contact"},
      {{"--stats-png", QString::fromStdString(dir.file("empty.160")), png}, "no contact"},
      {{"--stats-png", QString::fromStdString(dir.file("empty.160"))}, "PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun r = run_program(c.arguments);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
  }
  // The picture path given in the fourth case is never created, because the file has no contact.
  EXPECT_FALSE(QFile::exists(png));
}

// The program does not link Qt Charts or Qt Multimedia (nor OpenGL or the sound server's
// libraries they bring): the chart and sound plugins beside it do, loaded on first use.
TEST(ProgramLibraries, ChartsAndSoundAreInPluginsBesideTheProgramNotLoadedAtItsStart) {
  // ldd lists every library the loader maps at start, including those pulled in indirectly. A
  // plugin loaded later by the program does not appear in the program's list.
  auto libraries = [](const QString& file) {
    QProcess ldd;
    ldd.start("ldd", {file});
    EXPECT_TRUE(ldd.waitForFinished(20000));
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
  };
  const QString program = libraries(kProgram);
  ASSERT_TRUE(program.contains("libQt6Widgets")) << program.toStdString();
  for (const char* library : {"libQt6Charts", "libQt6Multimedia", "libQt6OpenGL", "libpulse"})
    EXPECT_FALSE(program.contains(library)) << library;
  const QString folder(KOVA_PROGRAM_DIR);
  EXPECT_TRUE(libraries(folder + "/libkova_charts.so").contains("libQt6Charts"));
  EXPECT_TRUE(libraries(folder + "/libkova_sound.so").contains("libQt6Multimedia"));
}

// Every club of the log that is neither "NM" nor marked unknown becomes an entry of the
// shipped club list, distinct clubs distinct entries.
void clubs_of_the_shipped_list(Session& s) {
  std::vector<std::string> listed;
  // Blank lines of the list are skipped, and each entry is kept trimmed.
  for (const std::string& line : text_file::read_lines(std::string(KOVA_PROGRAM_DIR) + "/KOVA_CLUBS.TXT"))
    if (!text::trim(line).empty()) listed.push_back(text::trim(line));
  std::map<std::string, std::string> given;
  QsoTable& g = s.Grille;
  // Starts at row 1, so row 0 of the grid is never rewritten.
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::string club = g.cell(QsoTable::Club, r);
    if (club.empty() || club == "NM" || club.find('*') != std::string::npos) continue;
    // The first time a club is seen it takes the next unused entry of the list: the first distinct
    // club gets listed[0], the second listed[1]. A club seen again keeps its entry, and at()
    // throws if the log has more distinct clubs than the list.
    auto [it, fresh] = given.try_emplace(club);
    if (fresh) it->second = listed.at(given.size() - 1);
    g.setCell(QsoTable::Club, r, it->second);
  }
}

// A sample log exported to Cabrillo and imported back on the command line: one line on
// standard output, and a work file that scores as the log it came from.
TEST(ImportCommand, ImportWritesAWorkFileThatScoresAsTheExportedLog) {
  TempDir dir;
  int n = 0;
  for (const std::string& file : sample_work_files(dir)) {
    SCOPED_TRACE(file);
    FakeClock clock;
    Session s(clock);
    ScriptedView view;
    s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
    Charge_fichier(s, view, file);
    // An imported club passes the club check of a typed one: the log's clubs are made clubs
    // of the shipped list, one for one, as typed contacts would hold them.
    clubs_of_the_shipped_list(s);
    // This file, with its clubs rewritten, is the reference the import is scored against, not the
    // sample file itself.
    const std::string listed = dir.file("listed" + std::to_string(n) + ".160");
    ASSERT_TRUE(Sauve_fichier(s, view, listed));
    std::ostringstream cabrillo;
    write_cabrillo(s, cabrillo);
    const std::string log = dir.file("export" + std::to_string(n) + ".LOG");
    // n is advanced here, after the export name has used it, so each sample gets its own
    // exportN.LOG and backN.160.
    const std::string target = dir.file("back" + std::to_string(n++) + ".160");
    text_file::write_or_throw(log, cabrillo.str());
    const ProgramRun r = run_program({"--import", QString::fromStdString(log),
                                      QString::fromStdString(target)});
    ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
    // The target path is escaped because it holds characters such as '.' that a pattern would read
    // otherwise.
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(QString::fromStdString(target)) +
                                   ": \\d+ contacts imported, 0 left out, \\d+ duplicates\\n$")
                    .match(r.out)
                    .hasMatch())
        << r.out.toStdString();
    EXPECT_EQ(r.err, "");
    // All four figures, valid contacts included, must match.
    EXPECT_EQ(text_report_summary(target), text_report_summary(listed));
    // Asked again, it keeps the file it wrote.
    const std::string written = text_file::read_all(target);
    // The second import must fail and leave the first file byte for byte as it was.
    const ProgramRun again = run_program({"--import", QString::fromStdString(log),
                                          QString::fromStdString(target)});
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_TRUE(again.err.contains("already exists")) << again.err.toStdString();
    EXPECT_EQ(text_file::read_all(target), written);
  }
}

// The summary is printed only once the work file is safely written: a target that cannot
// be written, or a name already taken by anything at all, ends with 1 and no summary.
TEST(ImportCommand, NoSummaryUnlessTheWorkFileIsWritten) {
  TempDir dir;
  // One ADIF record with only call, date and time, and no header, is enough to import.
  text_file::write_or_throw(dir.file("good.adi"),
                            "<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>\n");
  // A link to a file that does not exist still takes the name. The final check shows that nothing
  // was written through it.
  std::filesystem::create_symlink(dir.file("nowhere.160"), dir.file("link.160"));
  std::filesystem::create_directory(dir.file("folder.160"));
  const struct Case {
    const char* target;
    QString says;
  } cases[] = {
      {"missing/new.160", "/missing"},
      {"link.160", "already exists"},
      {"folder.160", "already exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const ProgramRun r = run_program({"--import", QString::fromStdString(dir.file("good.adi")),
                                      QString::fromStdString(dir.file(c.target))});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.contains("imported")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere.160")));
}

TEST(ImportCommand, BadLogEndsWithOneNamingTheLineAndWritesNothing) {
  TempDir dir;
  text_file::write_or_throw(dir.file("letter.txt"), "Dear committee,\nhere is my log.\n");
  // The second record has no <EOR>, so the error points at the line where that record begins.
  text_file::write_or_throw(dir.file("cut.adi"),
                            "<EOH>\n<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 <EOR>\n"
                            "<CALL:5>G4XXX <QSO_DATE:8>20261205\n");
  text_file::write_or_throw(dir.file("forty.adi"),
                            "<EOH>\n<CALL:5>G3XXX <QSO_DATE:8>20261205 <TIME_ON:4>2005 "
                            "<BAND:3>40m <EOR>\n");
  const struct Case {
    const char* log;
    QString says;
  } cases[] = {
      {"letter.txt", "neither an ADIF file nor a Cabrillo log (line 1)"},
      {"cut.adi", "The ADIF record begun on line 3 has no <EOR> end"},
      {"forty.adi", "line 2: another band or mode"},
      {"missing.adi", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    const ProgramRun r = run_program({"--import", QString::fromStdString(dir.file(c.log)),
                                      QString::fromStdString(dir.file("new.160"))});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("new.160"))));
  }
  // A log with no target is refused by the argument check, with the usage message.
  const ProgramRun r = run_program({"--import", QString::fromStdString(dir.file("letter.txt"))});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.err.contains("--import takes a log and the new work file")) << r.err.toStdString();
}

// The committee's check on the command line: the results written and one line said; a
// folder without a log writes nothing and ends with 1.
TEST(CheckLogsCommand, WritesTheResultsOrEndsWithOneWithoutALog) {
  TempDir dir;
  // The two logs hold the same contact seen from each side, so each is cross-checked. "none" holds
  // only a file that is not a log.
  std::filesystem::create_directories(dir.file("logs"));
  std::filesystem::create_directories(dir.file("none"));
  text_file::write_or_throw(dir.file("logs/f5aaa.log"),
      cabrillo_text("F5AAA", {"2026-12-05 2005 F5AAA 599 JEAN ABC 12 G3BBB 599 JOHN ABC 7"}));
  text_file::write_or_throw(dir.file("logs/g3bbb.log"),
      cabrillo_text("G3BBB", {"2026-12-05 2006 G3BBB 599 JOHN ABC 7 F5AAA 599 JEAN ABC 12"}));
  text_file::write_or_throw(dir.file("none/letter.txt"), "Dear committee\n");
  const QString out = QString::fromStdString(dir.file("out"));
  const ProgramRun r = run_program({"--check-logs", QString::fromStdString(dir.file("logs")), out});
  ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "2 logs checked, 2 contacts, 2 cross-checked: " + out + "\n");
  // Progress lines appear only for a long run, as the next test shows.
  EXPECT_EQ(r.err, "") << "a short run in a pipe tells no progress";
  for (const char* file : {"/results.csv", "/results.html", "/ubn/F5AAA.txt", "/ubn/G3BBB.txt"})
    EXPECT_TRUE(QFile::exists(out + file)) << file;
  const QString empty_out = QString::fromStdString(dir.file("out2"));
  const ProgramRun none = run_program({"--check-logs", QString::fromStdString(dir.file("none")), empty_out});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_TRUE(none.err.contains("letter.txt: not checked")) << none.err.toStdString();
  EXPECT_TRUE(none.err.contains("no log to check")) << none.err.toStdString();
  EXPECT_FALSE(QFile::exists(empty_out));
}

// A long check in a pipe tells its progress on standard error, one line a log and a pass,
// each log named; standard output says what a short run says.
TEST(CheckLogsCommand, ALongRunTellsItsProgressLogByLog) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("logs"));
  // There are 59 calling stations, each logging one contact with F5AAA, and F5AAA logs all 59: 118
  // contacts, each confirmed by the other side.
  constexpr int kLogs = 60;
  std::vector<std::string> hub;
  for (int i = 0; i < kLogs - 1; ++i) {
    // Two letters from i: i = 0 gives F6AAA, i = 26 gives F6ABA, i = 58 gives F6ACG.
    const std::string call = "F6A" + std::string(1, static_cast<char>('A' + i / 26)) +
                             std::string(1, static_cast<char>('A' + i % 26));
    // Each contact gets its own minute: i = 0 gives "2100", i = 58 gives "2158".
    const std::string time = "2026-12-05 2" + std::to_string(100 + i);
    hub.push_back(time + " F5AAA 599 JEAN ABC 12 " + call + " 599 PAUL ABC 3");
    text_file::write_or_throw(dir.file("logs/" + call + ".log"),
                              cabrillo_text(call, {time + " " + call + " 599 PAUL ABC 3 F5AAA 599 JEAN ABC 12"}));
  }
  text_file::write_or_throw(dir.file("logs/F5AAA.log"), cabrillo_text("F5AAA", hub));
  const QString out = QString::fromStdString(dir.file("out"));
  const ProgramRun r = run_program({"--check-logs", QString::fromStdString(dir.file("logs")), out});
  ASSERT_EQ(r.exit_code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "60 logs checked, 118 contacts, 118 cross-checked: " + out + "\n");
  const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
  // One line for each log in each of the three passes: 3 × 60 = 180.
  ASSERT_EQ(lines.size(), 3 * kLogs) << r.err.toStdString();
  const char* const passes[] = {"Reading", "Counting", "Cross-checking"};
  for (int pass = 0; pass < 3; ++pass)
    for (int n = 1; n <= kLogs; ++n) {
      // The lines come pass by pass, each pass counting its logs from 1 to 60.
      const QString& line = lines[pass * kLogs + n - 1];
      EXPECT_TRUE(line.startsWith(QString("%1 %2/%3: ").arg(passes[pass]).arg(n).arg(kLogs))) << line.toStdString();
    }
  // F5AAA sorts before every F6A call, so it comes first in each pass, and F6ACG, the last of
  // them, closes the cross-check.
  EXPECT_TRUE(lines.contains("Reading 1/60: F5AAA.log"));
  EXPECT_TRUE(lines.contains("Counting 1/60: F5AAA"));
  EXPECT_TRUE(lines.contains("Cross-checking 60/60: F6ACG"));
}

}  // namespace
