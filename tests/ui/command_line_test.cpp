#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "app/command_line.h"
#include "app/man_page.h"
#include "model/session.h"
#include "shell/start_window_logic.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

const QString kProgram = QString(KOVA_PROGRAM_DIR) + "/KOVA_160Z";

struct ProgramRun {
  int exit_code;
  QString out, err;
};

// Runs the program as a terminal would, with no display at all.
ProgramRun run_program(const QStringList& arguments) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  p.setProcessEnvironment(env);
  p.start(kProgram, arguments);
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    return {-1, {}, "did not end"};
  }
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
    EXPECT_EQ(r.out.section('\n', 0, 0), c.first_line);
    EXPECT_EQ(r.err, "");
  }
}

TEST(CommandLineArguments, WrongOptionOrTwoFilesEndWithAnErrorOnStandardError) {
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
  roff.replace("\\-", "-").replace("\\e", "\\");
  ProgramRun help = run_program({"--help"});
  ASSERT_EQ(help.exit_code, 0);
  QRegularExpression entry("^  (\\S.*?)  +(\\S.*)$", QRegularExpression::MultilineOption);
  int entries = 0;
  for (auto m = entry.globalMatch(help.out); m.hasNext(); ++entries) {
    auto found = m.next();
    EXPECT_TRUE(roff.contains(".B " + found.captured(1) + "\n")) << found.captured(1).toStdString();
    EXPECT_TRUE(roff.contains(found.captured(2))) << found.captured(2).toStdString();
  }
  EXPECT_GE(entries, 4);  // help, help-all, version, the work file
  EXPECT_TRUE(roff.startsWith(".TH KOVA_160Z 1 "));
  EXPECT_TRUE(roff.contains(".B KOVA_160Z\n[options] [work-file]\n"));
}

// Wrapped descriptions come back whole, and text that roff would read as a request or an
// escape is printed as it is.
TEST(CommandLineArguments, ManualPageKeepsTheTextOfEachEntry) {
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
  c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  st.prenom = st.nom = st.nr_club = st.ville = st.zip = st.pays = "X";
  // Outside the work-file folder, as a file manager may give any file.
  std::filesystem::create_directories(dir.file("elsewhere"));
  const std::string file = dir.file("elsewhere") + "/argument.160";
  BitBtn_creerClick(s, program->view(), file);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(file)));
  TearDown();
  SetUp();  // a new start of the program, with the file on its command line

  CommandLine line = read_command_line({"KOVA_160Z", QString::fromStdString(file)});
  EXPECT_EQ(line.work_file, file);
  program->start(line.work_file);
  StartWindow& w = program->startWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  EXPECT_EQ(w.findChild<QLineEdit*>("call")->text(), "F6ABC");
  EXPECT_TRUE(w.findChild<QPushButton*>("BitBtn_OK")->isEnabled());
  EXPECT_EQ(program->session().files.Nom_fichier, "argument.160");
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

TEST(CommandLineArguments, WorkFileArgumentBecomesAnAbsolutePath) {
  const QString here = QDir::currentPath();
  const struct Case {
    QStringList arguments;
    std::string work_file;
  } cases[] = {
      {{"KOVA_160Z"}, ""},
      {{"KOVA_160Z", "/tmp/log.160"}, "/tmp/log.160"},
      {{"KOVA_160Z", "log.160"}, (here + "/log.160").toStdString()},
  };
  for (const Case& c : cases) EXPECT_EQ(read_command_line(c.arguments).work_file, c.work_file);
}

}  // namespace
