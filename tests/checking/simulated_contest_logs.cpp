// Writes the logs of a simulated contest into a folder (the first argument), with a few
// faults in them (a miscopied call, a wrong number, a lost entry, a unique call, a dupe, a
// clock an hour ahead), so that two builds of the checker can be run on the same logs and
// their results compared byte for byte (scripts/windows-tests.sh).
#include <filesystem>
#include <iostream>

#include "checking/simulated_contest.h"
#include "logging/scoring_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  FakeClock clock;
  Session s(clock);
  load_scoring_references(s);
  ContestPlan plan = plan_contest({});
  plan.stations[57].sends_log = false;
  std::vector<LoggedContact>& one = plan.stations[1].log;
  one.front().call.back() = one.front().call.back() == 'Q' ? 'X' : 'Q';
  plan.stations[2].log.back().copied.nr += "7";
  plan.stations[3].log.erase(plan.stations[3].log.begin());
  plan.stations[4].log.push_back({0, 100, "W9XYZ", {"BOB", "ABC", "77"}});
  plan.stations[5].log.push_back(plan.stations[5].log.back());
  for (LoggedContact& e : plan.stations[10].log) e.minute += 60;
  std::filesystem::create_directories(argv[1]);
  write_contest_logs(plan, s, argv[1], false);
  return 0;
}
