#include "shell/work_file_load.h"

#include "config/language.h"
#include "config/smtp_guess.h"
#include "logging/score.h"
#include "model/file_locations.h"
#include "model/session.h"
#include "model/work_file.h"
#include "refdata/country_table.h"
#include "shell/start_window_logic.h"

void count_log_of_its_station(Session& s) {
  Station& st = s.station;
  const Pays* found = st.indicatif.empty() ? nullptr : s.refs.Table_pays.find_call(st.indicatif);
  st.dxcc = found ? found->dxcc : std::string();
  st.continent = Continent_DXCC(s, st.dxcc);
  Recompte(s);
}

void load_work_file(Session& s, LogView& view, const std::string& path) {
  WorkFileRead read = Charge_fichier(s, view, path);
  // The marks and totals a file holds are those of the program that wrote it: the log is
  // counted again as it stands, with the country of the station it names.
  count_log_of_its_station(s);
  if (read.email) Edit_emailChange(s, view);
  if (read.language) Charge_langue(s, view);
  show_loaded_club(s, view);
}

void open_work_file(Session& s, LogView& view, const std::string& path) {
  Nomme_fichier(s.files, path);
  load_work_file(s, view, path);
}
