#include "shell/statistics_file.h"

#include "config/language.h"
#include "logging/score.h"
#include "session/session.h"
#include "session/work_file.h"
#include "session/country_lookup.h"
#include "refdata/country_table.h"
#include "shell/quiet_session.h"
#include "shell/work_file_load.h"

WorkFileStatistics statistics_of_work_file(Session& s, const ProgramFolders& folders,
                                           const std::string& path) {
  WorkFileStatistics result;
  if (!load_references_quietly(s, folders, result.error)) return result;
  // The terminal's messages are in English, as the import command's; the work file then
  // names its own language (that of the statistics picture).
  s.station.langue = 2;
  CollectedMessages language;
  Charge_langue(s, language);
  CollectedMessages file;
  Charge_fichier(s, file, path);
  if (!file.errors.empty()) {
    result.error = path + ": " + file.errors;
    return result;
  }
  count_log_of_its_station(s);
  result.stats = contest_stats(s);
  if (result.stats.contacts == 0) result.error = path + ": the work file holds no contact";
  return result;
}
