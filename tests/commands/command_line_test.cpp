/*
 * Tests the reading of the command line. Each case sends a list of arguments through
 * read_command_line and compares four things: the three file paths it fills in, the error text,
 * the flag that ends the program, and the exit code. Paths are expected in absolute form, built on
 * the current folder with forward slashes. A mistake comes back as one line starting with the
 * program name, and ends the program with code 1. Help and version end it with code 0. The help
 * text is checked for its width and for the options each ProgramKind lists.
 */
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// The cases list only the real arguments, so this helper puts "prog" in front, where argv[0] would
// be, and also passes "prog" as the name used in messages.
CommandLineReading read(ProgramKind kind, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "prog");
  return read_command_line(kind, "prog", arguments);
}

// The forms an option takes, and the mistakes that end the program with a reason.
TEST(CommandLineReading, OptionsInEachFormAndEachMistake) {
  // The expected paths are this folder joined to the relative name given: "a.160" is expected as
  // here + "/a.160".
  const std::string here = std::filesystem::current_path().generic_string();
  // A path from the root is on the current drive on Windows ("Z:/a.160").
  const std::string drive = std::filesystem::current_path().root_name().generic_string();
  // An empty err means the reading succeeds. "--stats=/x/../a.160" is expected as drive +
  // "/a.160": the ".." drops "x". Where the root has no drive name, as on POSIX, this is just
  // "/a.160".
  const struct Case {
    ProgramKind kind;
    std::vector<std::string> arguments;
    std::string stats_file, export_file, work_file, err;
  } cases[] = {
      {ProgramKind::Windows, {"--stats", "a.160"}, here + "/a.160", "", "", ""},
      {ProgramKind::Windows, {"--stats=/x/../a.160"}, drive + "/a.160", "", "", ""},
      {ProgramKind::Terminal, {"--export", "b.160"}, "", here + "/b.160", "", ""},
      {ProgramKind::Windows, {"--", "--stats"}, "", "", here + "/--stats", ""},
      {ProgramKind::Windows, {"w.160"}, "", "", here + "/w.160", ""},
      {ProgramKind::Windows, {"--stats"}, "", "", "", "prog: Missing value after '--stats'.\n"},
      {ProgramKind::Windows, {"--help=yes"}, "", "", "",
       "prog: Unexpected value after '--help'.\n"},
      {ProgramKind::Windows, {"--frob"}, "", "", "", "prog: Unknown option 'frob'.\n"},
      {ProgramKind::Windows, {"-hx"}, "", "", "", "prog: Unknown option 'x'.\n"},
      {ProgramKind::Terminal, {"--stats-png", "a", "b"}, "", "", "",
       "prog: Unknown option 'stats-png'.\n"},
      {ProgramKind::Terminal, {"w.160"}, "", "", "",
       "prog: a command is needed: --stats, --import, --check-logs and --export (--help says "
       "more).\n"},
      {ProgramKind::Windows, {"a.160", "b.160"}, "", "", "",
       "prog: only one work file can be opened.\n"},
      {ProgramKind::Windows, {"--stats", "a", "--export", "b"}, "", "", "",
       "prog: --stats and --export are asked one at a time.\n"},
      {ProgramKind::Terminal, {"--export", "a", "b"}, "", "", "",
       "prog: --export takes one work file and nothing else.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream trace;
    // The arguments are joined into the trace, so a failing case shows which argument list it was.
    for (const std::string& a : c.arguments) trace << a << ' ';
    SCOPED_TRACE(trace.str());
    const CommandLineReading r = read(c.kind, c.arguments);
    // Errors and the end flag go together: any error sets ends and exit code 1, and no error means
    // the program goes on with code 0.
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.ends, !c.err.empty());
    EXPECT_EQ(r.exit_code, c.err.empty() ? 0 : 1);
    // A field the case leaves blank must come back empty, even when the reading fails.
    EXPECT_EQ(r.line.stats_file, c.stats_file);
    EXPECT_EQ(r.line.export_file, c.export_file);
    EXPECT_EQ(r.line.work_file, c.work_file);
  }
}

// --help and --version end the program with 0, whatever else is asked, and help wins.
TEST(CommandLineReading, HelpAndVersionEndWithZero) {
  // "-vh" groups version and help as short options after a command, and only the help is printed.
  const CommandLineReading help = read(ProgramKind::Terminal, {"--stats", "a", "-vh"});
  EXPECT_TRUE(help.ends);
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Usage: prog [options]");
  const CommandLineReading version = read(ProgramKind::Windows, {"--version"});
  EXPECT_EQ(version.out, std::string("prog ") + KOVA_VERSION + "\n");
  EXPECT_EQ(version.exit_code, 0);
}

// Each option's description is wrapped beside it within a terminal's 79 columns, and the
// terminal program lists only what it runs.
TEST(CommandLineReading, HelpLinesFitAndNameWhatEachProgramRuns) {
  for (ProgramKind kind : {ProgramKind::Windows, ProgramKind::Terminal}) {
    const std::string help = help_text(kind, "prog");
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    for (const char* option : {"--help", "--version", "--stats <work-file>", "--import <log>",
                               "--check-logs <folder>", "--export <work-file>"})
      EXPECT_NE(help.find(option), std::string::npos) << option;
    const bool windows = kind == ProgramKind::Windows;
    // Only the Windows program shows --stats-png and the work-file argument, which matches the
    // "Unknown option 'stats-png'" case for Terminal.
    EXPECT_EQ(help.find("--stats-png") != std::string::npos, windows);
    EXPECT_EQ(help.find("Arguments:\n  work-file") != std::string::npos, windows);
  }
}

}  // namespace
