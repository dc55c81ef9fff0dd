// Saves a work file again and again with the program's own save, alternating two logs, for
// the test that kills it during a save (scripts/windows-kill-during-save.sh runs it under
// Wine and kills it at random moments).
//   work_file_save_loop WORK_FILE [SAVES]
// First the two logs as saved alone, WORK_FILE.a and WORK_FILE.b, with WORK_FILE holding
// the first one in between: WORK_FILE.b there says the loop starts. Then WORK_FILE is saved
// SAVES times (without end when 0 or absent): the second log, the first, the second...
#include <cstdio>
#include <string>
#include <vector>

#include "export/export_sample.h"
#include "model/operating_system.h"
#include "session/session.h"
#include "session/work_file.h"
#include "support/scripted_view.h"

namespace {

bool save(Session& s, const std::string& path) {
  ScriptedView view;
  if (Sauve_fichier(s, view, path)) return true;
  std::fprintf(stderr, "work_file_save_loop: %s\n", view.errors.empty() ? path.c_str()
                                                                         : view.errors[0].c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = os::arguments(argc, argv);
  if (args.size() < 2 || args.size() > 3) {
    std::fputs("usage: work_file_save_loop WORK_FILE [SAVES]\n", stderr);
    return 2;
  }
  // "/" between folders, as the program's paths have them (a Windows name has "\\").
  const std::string path = os::from_path(os::to_path(args[1]));
  const long saves = args.size() == 3 ? std::stol(args[2]) : 0;
  FakeClock clock;
  // Two logs of different lengths: no byte count tells a torn file from a whole one.
  Session small{clock}, large{clock};
  export_sample::fill_generated_log(small, 200);
  export_sample::fill_generated_log(large, 2000);
  if (!save(small, path + ".a") || !save(small, path) || !save(large, path + ".b")) return 1;
  for (long n = 0; saves == 0 || n < saves; ++n)
    if (!save(n % 2 == 0 ? large : small, path)) return 1;
  return 0;
}
