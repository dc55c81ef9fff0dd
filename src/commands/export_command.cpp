/*
 * Writes a work file's three export files with no window, taking the log window's steps in order:
 * load the references, locate and read the work file, count its station's log, load its language
 * with messages dropped, then write. Undated contacts are named on standard error first, and the
 * three paths are printed only after every file was written.
 */
#include "commands/export_command.h"

#include <cstdio>

#include "config/language.h"
#include "export/contact_moment.h"
#include "export/export_commands.h"
#include "logging/station_count.h"
#include "model/file_locations.h"
#include "model/io_error.h"
#include "session/session.h"
#include "session/system_clock.h"
#include "session/work_file.h"
#include "shell/quiet_session.h"

namespace {

// "12, 15 and 40": the QSO numbers of the rows.
std::string numbers_of(const QsoTable& g, const std::vector<int>& rows) {
  std::string list;
  for (std::size_t i = 0; i < rows.size(); ++i)
    list += (i == 0 ? "" : i + 1 == rows.size() ? " and " : ", ") + qso_number(g, rows[i]);
  return list;
}

}  // namespace

int export_work_file(const CommandEnvironment& env, const std::string& work_file) {
  SystemClock clock;
  Session s(clock);
  if (!references_loaded(env, s)) return 1;
  // The files are those of the log window: the work file's name and folder, its station
  // counted with its own country, its interface language.
  locate_work_file(s.files, work_file);
  CollectedMessages read;
  Charge_fichier(s, read, work_file);
  if (!read.errors.empty()) {
    say(env, work_file + ": " + read.errors);
    return 1;
  }
  count_log_of_its_station(s);
  CollectedMessages quiet;
  Charge_langue(s, quiet);
  const std::vector<int> undated = undated_rows(s);
  if (!undated.empty())
    say(env, work_file + ": left out of the files, without a readable date or time: QSO " +
                 numbers_of(s.Grille, undated));
  CollectedMessages view;
  try {
    Ecrire_exports(s, view);
  } catch (const IoError& e) {
    say(env, utf8_of(s.textes.text(e)));
    return 1;
  }
  const std::string base = Base_export(s.files);
  for (const char* extension : {".TXT", ".ADI", ".LOG"})
    std::printf("%s%s\n", base.c_str(), extension);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
