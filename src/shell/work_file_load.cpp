#include "shell/work_file_load.h"

#include <algorithm>

#include "config/language.h"
#include "config/smtp_guess.h"
#include "logging/score.h"
#include "logging/station_count.h"
#include "model/file_locations.h"
#include "model/log_view.h"
#include "session/session.h"
#include "session/work_file.h"

void load_work_file(Session& s, LogView& view, const std::string& path) {
  WorkFileRead read = Charge_fichier(s, view, path);
  // The marks and totals a file holds are those of the program that wrote it: the log is
  // counted again as it stands, with the country of the station it names.
  count_log_of_its_station(s);
  if (read.email) Edit_emailChange(s, view);
  if (read.language) Charge_langue(s, view);
  show_loaded_club(s, view);
}

void show_loaded_club(Session& s, LogView& view) {
  StartControls& c = s.start;
  const std::string& club = s.station.club;
  c.Club_text.clear();
  if (club.empty()) {
    c.Club_index = c.Club_items.empty() ? -1 : 0;
    return;
  }
  // A club stored without the "-" of its list entry (the station record never keeps them)
  // still finds that entry.
  auto it = std::find(c.Club_items.begin(), c.Club_items.end(), club);
  if (it == c.Club_items.end())
    it = std::find_if(c.Club_items.begin(), c.Club_items.end(),
                      [&](std::string e) {
                        std::erase(e, '-');
                        return e == club;
                      });
  if (it != c.Club_items.end()) {
    c.Club_index = static_cast<int>(it - c.Club_items.begin());
    return;
  }
  c.Club_index = -1;
  c.Club_text = club;
  view.showInfo(s.textes.Msg_club_absent + " " + club);
}

void open_work_file(Session& s, LogView& view, const std::string& path) {
  Nomme_fichier(s.files, path);
  load_work_file(s, view, path);
}
