// kova160-cli runs the command code of KOVA_160Z's options without Qt: for the same input,
// the same files written byte for byte, the same standard output and exit code, and the
// same messages on standard error under its own name.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <map>
#include <sstream>

#include "checking/simulated_contest.h"
#include "export/cabrillo.h"
#include "export/export_sample.h"
#include "logging/scoring_fixture.h"
#include "session/work_file.h"
#include "support/patience.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kPrograms[] = {"KOVA_160Z", "kova160-cli"};

struct CommandRun {
  int exit_code = -1;
  std::string out, err;
  bool operator==(const CommandRun&) const = default;
  friend void PrintTo(const CommandRun& r, std::ostream* out) {
    *out << "exit " << r.exit_code << ", out \"" << r.out << "\", err \"" << r.err << "\"";
  }
};

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// The program run in the folder with the arguments, with no display; the folder and the
// program's name are replaced in what it prints, so that two runs compare.
CommandRun run_in(const std::string& program, const std::string& folder,
           const std::vector<std::string>& arguments) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(QString::fromStdString(folder));
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  p.start(QString(KOVA_PROGRAM_DIR) + "/" + QString::fromStdString(program), args);
  if (!p.waitForFinished(kPatienceMs)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  CommandRun r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
  for (std::string* text : {&r.out, &r.err}) {
    replace_all(*text, folder, "<folder>");
    replace_all(*text, program, "<program>");
  }
  return r;
}

// Every file under the folder, by its path there, with its bytes.
std::map<std::string, std::string> files_under(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file())
      files[fs::relative(e.path(), folder).string()] = read_file(e.path().string());
  return files;
}

// The inputs: a simulated contest's logs, a folder without a log, work files with and
// without contacts, a Cabrillo log to import and a letter that is no log.
void write_inputs(const fs::path& in) {
  fs::create_directories(in / "logs");
  fs::create_directories(in / "none");
  FakeClock clock;
  Session s(clock);
  load_scoring_references(s);
  ContestShape shape;
  shape.stations = 16;
  shape.minutes_per_night = 60;
  ContestPlan plan = plan_contest(shape);
  plan.stations[3].log.push_back({0, 30, "W9XYZ", {"BOB", "ABC", "77"}});  // a unique call
  plan.stations[15].sends_log = false;
  write_contest_logs(plan, s, (in / "logs").string(), false);
  write_file((in / "none/letter.txt").string(), "Dear committee,\nhere is my log.\n");
  fs::copy_file(std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160", in / "small.160");
  Session night(clock);
  ScriptedView view;
  export_sample::fill_generated_log(night, 130);
  night.start.call = night.station.indicatif;
  ASSERT_TRUE(Sauve_fichier(night, view, (in / "night.160").string()));
  std::ostringstream cabrillo;
  write_cabrillo(night, cabrillo);
  write_file((in / "night.log").string(), cabrillo.str());
}

TEST(TerminalProgram, WritesAndPrintsWhatTheProgramsOptionsDo) {
  TempDir dir;
  const fs::path in = fs::path(dir.path()) / "in";
  write_inputs(in);
  const struct Case {
    std::vector<std::string> arguments;
    int exit_code;
  } cases[] = {
      {{"--check-logs", "in/logs", "out"}, 0},
      {{"--check-logs", "in/none", "out"}, 1},
      {{"--import", "in/night.log", "new.160"}, 0},
      {{"--import", "in/none/letter.txt", "new.160"}, 1},
      {{"--import", "in/night.log", "in/small.160"}, 1},
      {{"--stats", "in/night.160"}, 0},
      {{"--stats", "in/missing.160"}, 1},
      {{"--export", "in/night.160"}, 0},
      {{"--export", "in/small.160"}, 0},
      {{"--export", "in/missing.160"}, 1},
      {{"--version"}, 0},
      {{"--frobnicate"}, 1},
      {{"--stats"}, 1},
      {{"--import", "in/night.log"}, 1},
      {{"--stats", "in/night.160", "--export", "in/night.160"}, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::ostringstream name;
    for (const std::string& a : c.arguments) name << a << ' ';
    SCOPED_TRACE(name.str());
    std::map<std::string, CommandRun> runs;
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const std::string& program : kPrograms) {
      // Each program in a folder of its own, holding the same inputs.
      const fs::path folder = fs::path(dir.path()) / (program + std::to_string(n));
      fs::create_directories(folder);
      fs::copy(in, folder / "in", fs::copy_options::recursive);
      runs[program] = run_in(program, folder.string(), c.arguments);
      files[program] = files_under(folder);
    }
    ++n;
    const CommandRun& program = runs[kPrograms[0]];
    EXPECT_EQ(program.exit_code, c.exit_code) << program.err;
    EXPECT_EQ(runs[kPrograms[1]], program) << runs[kPrograms[1]].err;
    EXPECT_TRUE(files[kPrograms[1]] == files[kPrograms[0]]);
    for (const auto& [file, bytes] : files[kPrograms[0]]) {
      auto other = files[kPrograms[1]].find(file);
      EXPECT_TRUE(other != files[kPrograms[1]].end() && other->second == bytes) << file;
    }
    if (c.exit_code == 0 && c.arguments[0] != "--version" && c.arguments[0] != "--stats") {
      EXPECT_GT(files[kPrograms[0]].size(), files_under(in).size()) << "nothing written";
    }
  }
}

}  // namespace
