/*
 * Runs --import without a window. It builds a session on the system clock with English texts and
 * loads the reference data found from the application's folder. Importe_journal then writes the
 * new work file. Reasons go to standard error and the one success line goes to standard output.
 * The exit code is 0 only when the file was written and standard output flushed.
 */
#include "app/import_command.h"

#include <QCoreApplication>
#include <cstdio>

#include "config/language.h"
#include "session/session.h"
#include "platform/system_clock.h"
#include "shell/log_import.h"
#include "shell/quiet_session.h"
#include "ui/program_folders.h"

namespace {

void say(std::FILE* to, const std::string& text) {
  std::fprintf(to, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
}

}  // namespace

int import_log_file(const std::string& log, const std::string& work_file) {
  SystemClock clock;
  Session s(clock);
  s.station.langue = 2;  // the terminal's messages are in English
  std::string error;
  if (!load_references_quietly(s, program_folders_of(QCoreApplication::applicationDirPath()),
                               error)) {
    say(stderr, error);
    return 1;
  }
  // Gathers what the session would show in a window, so its errors can be printed after a failed
  // import.
  CollectedMessages view;
  Charge_langue(s, view);
  const ImportOutcome outcome = Importe_journal(s, view, log, work_file);
  // Lines left out are reported on success as well as on failure.
  if (!outcome.left_out_lines.empty()) say(stderr, log + ": " + utf8_of(outcome.left_out_lines));
  if (!outcome.written) {
    // Why the log could not be read, or why the new work file could not be written.
    if (!outcome.message.empty()) say(stderr, log + ": " + utf8_of(outcome.message));
    if (!view.errors.empty()) say(stderr, work_file + ": " + view.errors);
    return 1;
  }
  std::printf("%s: %s\n", work_file.c_str(), utf8_of(outcome.message).c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
