#include "shell/work_file_load.h"

#include "config/language.h"
#include "config/smtp_guess.h"
#include "logging/score.h"
#include "model/work_file.h"
#include "shell/start_window_logic.h"

void load_work_file(Session& s, LogView& view, const std::string& path) {
  WorkFileRead read = Charge_fichier(s, view, path);
  // The marks and totals a file holds are those of the program that wrote it: the log is
  // counted again as it stands.
  Recompte(s);
  if (read.email) Edit_emailChange(s, view);
  if (read.language) Charge_langue(s, view);
  show_loaded_club(s, view);
}
