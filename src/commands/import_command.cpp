#include "commands/import_command.h"

#include <cstdio>

#include "config/language.h"
#include "session/session.h"
#include "session/system_clock.h"
#include "shell/log_import.h"
#include "shell/quiet_session.h"

int import_log_file(const CommandEnvironment& env, const std::string& log,
                    const std::string& work_file) {
  SystemClock clock;
  Session s(clock);
  s.station.langue = 2;  // the terminal's messages are in English
  if (!references_loaded(env, s)) return 1;
  CollectedMessages view;
  Charge_langue(s, view);
  const ImportOutcome outcome = Commande_import(s, view, log, work_file);
  if (!outcome.left_out_lines.empty()) say(env, log + ": " + utf8_of(outcome.left_out_lines));
  if (!outcome.written) {
    // Why the log could not be read, or why the new work file could not be written.
    if (!outcome.message.empty()) say(env, log + ": " + utf8_of(outcome.message));
    if (!view.errors.empty()) say(env, work_file + ": " + view.errors);
    return 1;
  }
  std::printf("%s: %s\n", work_file.c_str(), utf8_of(outcome.message).c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
