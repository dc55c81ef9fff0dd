#include "shell/start_window_logic.h"

#include <filesystem>

#include "config/settings.h"
#include "logging/score.h"
#include "model/io_error.h"
#include "model/log_model.h"
#include "model/log_view.h"
#include "model/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "model/work_file.h"
#include "platform/clock.h"
#include "shell/log_window_logic.h"

const char* const kCategories[5] = {"A: KOVA P>=150W", "B: KOVA 10W< P <150W", "C: KOVA P<=10W",
                                    "D: Not KOVA mbr.", "E: SWL"};

namespace {
std::string without_dashes(std::string text) {
  std::erase(text, '-');
  return text;
}

std::string selected_club(const StartControls& c) {
  if (c.Club_index < 0 || c.Club_index >= static_cast<int>(c.Club_items.size())) return {};
  return without_dashes(c.Club_items[c.Club_index]);
}
}  // namespace

void start_window_create(Session& s, const std::string& program_folder) {
  StartControls& c = s.start;
  c.Label_version = "Version V " + Version_programme();
  set_program_folder(s.files, program_folder);
  std::error_code ec;
  std::filesystem::create_directory(s.files.Dossier_files, ec);
  std::filesystem::create_directory(s.files.Dossier_langues, ec);
  c.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
  c.Classe_index = 1;
  c.Label_nomfichier = "Fichier \xE0 cr\xE9" "er ou \xE0 charger";
  c.DateTimePicker1 = s.clock->now().date;
}

void Controle_saisie(Session& s) {
  const StartControls& c = s.start;
  s.start.BitBtn_OK_enabled = !c.nom.empty() && !c.Prenom.empty() && !c.nr_club.empty() &&
                              !c.Ville.empty() && !c.Zip.empty() && !c.pays.empty() &&
                              !s.files.Nom_fichier.empty() && !c.call.empty() &&
                              c.Classe_index >= 0;
}

void BitBtn_creer(Session& s, LogView& view, const std::string& chosen_path) {
  Nomme_fichier(s.files, chosen_path);
  s.start.Label_nomfichier = "Fichier : " + s.files.Nom_fichier;
  reset_log(s);
  s.log.Date_jour1 = format_short_date(s.start.DateTimePicker1);
  s.log.Date_jour2.clear();
  Sauve_fichier(s, view, s.files.Chemin_fichier);
  Controle_saisie(s);
  view.stateChanged();
}

void SpeedButton_fichier_charger(Session& s, LogView& view, const std::string& chosen_path) {
  FileLocations& f = s.files;
  f.Chemin_fichier = chosen_path;
  auto slash = chosen_path.find_last_of('/');
  f.Dossier_travail = slash == std::string::npos ? std::string() : chosen_path.substr(0, slash);
  f.Nom_fichier = slash == std::string::npos ? chosen_path : chosen_path.substr(slash + 1);
  s.start.Label_nomfichier = s.textes.Msg_nom_fichier + ": " + f.Nom_fichier;
  if (text_file::exists(chosen_path)) {
    Charge_fichier(s, view, chosen_path);
    StartControls& c = s.start;
    std::string wanted = s.station.club;
    if (wanted.empty()) {
      c.Club_index = c.Club_items.empty() ? -1 : 0;
    } else {
      for (std::size_t i = 0; i < c.Club_items.size(); ++i)
        if (c.Club_items[i] == wanted) {
          c.Club_index = static_cast<int>(i);
          break;
        }
    }
  } else {
    view.beep();
    view.showError(" Ce fichier est introuvable, chargez un fichier existant...! ");
  }
  Affiche_clubs(s);
  Controle_saisie(s);
  view.stateChanged();
}

bool BitBtn_OKClick(Session& s, LogView& view) {
  StartControls& c = s.start;
  s.station.classe = c.Classe_text();
  s.station.nr_club = c.nr_club;
  s.station.club = selected_club(c);
  Sauve_fichier(s, view, s.files.Chemin_fichier);
  Affiche_titre(s);
  s.display.StaticText2.clear();
  CalculClick(s, view);
  Affiche_clubs(s);
  s.log.Date_choisie = format_short_date(c.DateTimePicker1);
  if (s.log.Date_choisie != s.log.Date_jour1) s.log.Date_jour2 = s.log.Date_choisie;
  try {
    Ecrit_config(s);
  } catch (const IoError& e) {
    view.showError(e.what());
    view.stateChanged();
    return false;
  }
  s.station.email_envoi = text::trim(c.Edit_email);
  s.station.smtp = c.Edit_smtp;
  view.stateChanged();
  if (s.station.email_envoi.empty() || !s.station.smtp.empty()) return true;
  view.showInfo(
      "Votre adresse Email ne permet pas de d\xE9terminer votre SMTP ainsi que votre Port\n\r"
      "Veuillez les fournir ou bien effacer votre adresse Email\n\r\n\r"
      " Si vous ne poss\xE9" "dez pas ces \xE9l\xE9ments, vous devrez envoyer votre compte "
      "rendu avec votre propre gestionaire d'Email");
  return false;
}
