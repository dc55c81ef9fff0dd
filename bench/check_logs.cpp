// The committee's check of a whole contest beside --stats over the same contacts: for 125,
// 250 and 500 logs of about 2,000 contacts each (a simulated contest written through the
// program's own exports, the real reference files), the time and the peak memory of
//   check: every Cabrillo log read, cross-checked and rescored (run_committee_check's work
//          without the writing of the results),
//   stats: what --stats does for a work file (read, Recompte, contest_stats), for each
//          station's work file, the reference files read once,
// each in a process of its own so that its peak memory is its own, three times in turn so
// that a moment of load on the machine weighs on neither alone: the median of each is
// kept. Prints the times, the ratio check / stats, the peak memories, and the check's time
// per contact, which stays about the same when the contacts grow (a linear cost).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_arguments.h"
#include "bench_session.h"
#include "checking/log_check.h"
#include "checking/received_logs.h"
#include "checking/simulated_contest.h"
#include "session/work_file.h"
#include "ports/clock.h"
#include "shell/quiet_session.h"
#include "logging/score.h"
#include "refdata/country_table.h"
#include "session/country_lookup.h"
#include "stats/contest_stats.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A contest of this many logs of about 2,000 contacts: each night the senders work 60 % of
// each other, and casual callers who send no log fill each log to 1,000 contacts.
ContestShape shape_of(int logs) {
  ContestShape shape;
  shape.stations = logs;
  shape.pair_percent = 60;
  shape.minutes_per_night = 360;
  shape.per_minute = 4;
  shape.callers = 1500;
  shape.callers_per_night = 1000 - 60 * (logs - 1) / 100;
  shape.listeners = false;  // every log about 2,000 contacts
  shape.seed = 7;
  return shape;
}

long long write_contest(int logs, const std::string& folder) {
  FakeClock clock;
  Session s(clock);
  load_program_references(s);
  const ContestPlan plan = plan_contest(shape_of(logs));
  fs::create_directories(folder + "/logs");
  fs::create_directories(folder + "/work");
  write_contest_logs(plan, s, folder + "/logs", false);
  long long contacts = 0;
  ScriptedView view;
  for (const StationPlan& st : plan.stations) {
    if (!st.sends_log) continue;
    type_contest_log(s, plan, st);
    contacts += static_cast<long long>(st.log.size());
    if (!Sauve_fichier(s, view, folder + "/work/" + st.call + ".160"))
      throw std::runtime_error("cannot write a work file");
  }
  return contacts;
}

double measure_check(const std::string& folder) {
  FakeClock clock;
  Session s(clock);
  load_program_references(s);
  const auto start = Clock::now();
  const CheckResults r =
      check_logs(read_received_logs(log_files_in(folder + "/logs")), CheckRules{}, {}, s);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (r.logs.empty()) throw std::runtime_error("no log checked");
  return seconds;
}

// The work of --stats for one work file (statistics_of_work_file) but for the reference
// files, which --stats reads at each run and this reads once for all the files.
long long stats_of_work_file(Session& s, const std::string& file) {
  CollectedMessages quiet;
  Charge_fichier(s, quiet, file);
  s.station.dxcc = Cherche_DXCC(s, s.start.call);
  s.station.continent = Continent_DXCC(s, s.station.dxcc);
  Recompte(s);
  return contest_stats(s).contacts;
}

double measure_stats(const std::string& folder) {
  FakeClock clock;
  Session s(clock);
  load_program_references(s);
  const auto start = Clock::now();
  long long counted = 0;
  for (const std::string& file : log_files_in(folder + "/work")) counted += stats_of_work_file(s, file);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (counted == 0) throw std::runtime_error("no contact counted");
  return seconds;
}

struct Measured {
  double seconds = 0;
  long peak_kb = 0;
};

// The measurement in a child process of this program, with its own peak memory.
Measured in_child(const char* what, const std::string& folder) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    execl("/proc/self/exe", "kova_check_logs_bench", "--measure", what, folder.c_str(), nullptr);
    _exit(127);
  }
  close(pipe_fds[1]);
  char text[64] = {};
  const ssize_t n = read(pipe_fds[0], text, sizeof text - 1);
  close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string("the measurement failed: ") + what);
  return {std::atof(text), usage.ru_maxrss};
}

// The check and the stats measured in turn kRuns times: the median time of each, and its
// highest peak.
constexpr int kRuns = 3;
std::pair<Measured, Measured> medians_in_turn(const std::string& folder) {
  std::vector<Measured> checks, stats;
  for (int run = 0; run < kRuns; ++run) {
    checks.push_back(in_child("check", folder));
    stats.push_back(in_child("stats", folder));
  }
  const auto median = [](std::vector<Measured> runs) {
    Measured out;
    for (const Measured& m : runs) out.peak_kb = std::max(out.peak_kb, m.peak_kb);
    std::sort(runs.begin(), runs.end(), [](const Measured& a, const Measured& b) { return a.seconds < b.seconds; });
    out.seconds = runs[runs.size() / 2].seconds;
    return out;
  };
  return {median(checks), median(stats)};
}

}  // namespace

constexpr char kUsage[] =
    "Usage: kova_check_logs_bench [logs...]     the committee's check beside --stats for\n"
    "                                           contests of these many logs (default 125 250 500)\n";

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--measure") {  // in the child process
    return measured_or_failed([&] {
      const double seconds = std::string(argv[2]) == "check" ? measure_check(argv[3]) : measure_stats(argv[3]);
      std::printf("%.6f\n", seconds);
    });
  }
  const std::vector<int> sizes = BenchArguments(argc, argv, kUsage).counts({125, 250, 500}, 2);
  return measured_or_failed([&] {
    std::printf("%6s %9s %9s %9s %7s %10s %10s %12s\n", "logs", "contacts", "check_s", "stats_s",
                "ratio", "check_MB", "stats_MB", "check_us/qso");
    for (int logs : sizes) {
      const std::string folder = (fs::temp_directory_path() / ("kova_check_bench_" + std::to_string(getpid()))).string();
      fs::remove_all(folder);
      const long long contacts = write_contest(logs, folder);
      const auto [check, stats] = medians_in_turn(folder);
      std::printf("%6d %9lld %9.2f %9.2f %7.2f %10.1f %10.1f %12.2f\n", logs, contacts, check.seconds,
                  stats.seconds, check.seconds / stats.seconds, check.peak_kb / 1024.0,
                  stats.peak_kb / 1024.0, 1e6 * check.seconds / static_cast<double>(contacts));
      std::fflush(stdout);
      fs::remove_all(folder);
    }
  });
}
