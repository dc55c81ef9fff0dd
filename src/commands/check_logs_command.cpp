#include "commands/check_logs_command.h"

#include <cstdio>

#include "checking/committee_run.h"
#include "checking/left_out_text.h"
#include "checking/published_text.h"
#include "config/settings.h"
#include "model/io_error.h"
#include "model/operating_system.h"
#include "session/session.h"
#include "session/system_clock.h"
#include "shell/quiet_session.h"

namespace {

// A run of this many logs or more tells its progress in a file or a pipe too.
constexpr int kLongRun = 50;

// The progress, log by log: on a terminal one line rewritten in place; in a file or a pipe
// one line a log and a pass ("Counting 12/480: F5AAA"), on long runs only. Standard error
// only: standard output and the results are the same with or without it.
class ProgressLine {
 public:
  ProgressLine() : terminal_(os::standard_error_is_terminal()) {}
  ~ProgressLine() { end(); }
  void show(RunStep step, int done, int total, const std::string& name) {
    if (!terminal_ && total < kLongRun) return;
    const char* what = step == RunStep::Reading    ? "Reading"
                       : step == RunStep::Counting ? "Counting"
                                                   : "Cross-checking";
    const std::string shown =
        step == RunStep::Reading
            ? published::utf8_of_name(os::from_path(os::to_path(name).filename()))
            : published::utf8_of_1252(name);
    std::string line = std::string(what) + ' ' + std::to_string(done) + '/' + std::to_string(total) + ": " + shown;
    if (terminal_) {
      // Blanks over what is left of a longer line before (no console escape codes, which
      // not every console reads).
      const std::size_t width = line.size();
      if (width < width_) line.append(width_ - width, ' ');
      width_ = width;
      std::fprintf(stderr, "\r%s", line.c_str());
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::fflush(stderr);
    dirty_ = terminal_;
  }
  void end() {
    if (dirty_) std::fputc('\n', stderr);
    dirty_ = false;
  }

 private:
  bool terminal_;
  bool dirty_ = false;
  std::size_t width_ = 0;  // of the line shown last on a terminal
};

void tell_left_out(const CommandEnvironment& env, const CommitteeRun& run,
                   const LanguageTexts& texts) {
  if (run.members_read >= 0) say(env, members_read_text(texts, run.members_read));
  for (const RefusedMember& m : run.refused_members) say(env, refused_member_text(texts, m));
  for (const UnreadableLog& u : run.results.unreadable)
    say(env, published::utf8_of_name(u.file) + ": not checked: " + left_out_reason(texts, u));
  for (const ReplacedLog& x : run.results.replaced)
    say(env, x.call + ": two logs, " + published::utf8_of_name(x.used_file) + " is used, " +
                 published::utf8_of_name(x.replaced_file) + " is set aside");
}

}  // namespace

int check_log_folder(const CommandEnvironment& env, const std::string& folder,
                     const std::string& out) {
  SystemClock clock;
  Session s(clock);
  if (!references_loaded(env, s)) return 1;
  // The reports are written in the interface language the settings file keeps.
  CollectedMessages quiet;
  Lit_config(s, quiet);
  CommitteeRun run;
  ProgressLine progress;
  try {
    run = run_committee_check(folder, out, s,
                              [&](RunStep step, int done, int total, const std::string& name) {
                                progress.show(step, done, total, name);
                              });
  } catch (const IoError& e) {
    progress.end();
    say(env, out + ": " + utf8_of(s.textes.text(e)));
    return 1;
  }
  progress.end();
  for (const std::string& line : run.refused_rules)
    say(env, "rules.ini: line not understood, default kept: " + utf8_of(line));
  tell_left_out(env, run, s.textes);
  if (run.no_log) {
    say(env, folder + ": no log to check, nothing written");
    return 1;
  }
  std::printf("%zu logs checked, %lld contacts, %lld cross-checked: %s\n", run.results.logs.size(),
              run.results.contacts, run.results.cross_checked, out.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
