#include "ui/start_window_wiring.h"

#include <QStringList>

#include "config/language.h"
#include "config/smtp_guess.h"
#include "model/session.h"
#include "model/text_util.h"
#include "shell/start_window_logic.h"

void start_edit_changed(Session& s, LogView& view, const QString& name, const std::string& text,
                        std::string StartControls::*field) {
  s.start.*field = text;
  if (name == "Edit_call_op")
    s.station.operateur = text;
  else if (name == "Edit_email")
    Edit_emailChange(s, view);
  else if (name != "Edit_smtp" && name != "Edit_port" && name != "Edit_UTC")
    Controle_saisie(s);
}

void start_control_exited(Session& s, LogView& view, const QString& name) {
  (void)view;
  StartControls& c = s.start;
  Station& st = s.station;
  if (name == "call") {
    c.call = text::trim(c.call);
    st.indicatif = c.call;
  } else if (name == "Prenom") {
    st.prenom = c.Prenom;
  } else if (name == "nom") {
    st.nom = c.nom;
  } else if (name == "nr_club") {
    st.nr_club = c.nr_club;
  } else if (name == "rue") {
    st.rue = c.rue;
  } else if (name == "Ville") {
    st.ville = c.Ville;
  } else if (name == "Zip") {
    st.zip = c.Zip;
  } else if (name == "pays") {
    st.pays = c.pays;
  } else if (name == "DateTimePicker1") {
    s.log.Date_choisie = format_short_date(c.DateTimePicker1);
    return;
  } else {
    return;
  }
  Controle_saisie(s);
}

void start_club_picked(Session& s, LogView&, int index) {
  s.start.Club_index = index;
  if (index == 0 && !s.start.Club_items.empty() && s.start.Club_items[0] == "<NM>")
    s.start.nr_club = "0";
  Controle_saisie(s);
}

void start_classe_picked(Session& s, LogView&, int index) {
  s.start.Classe_index = index;
  Controle_saisie(s);
}

void start_dxcc_picked(Session& s, LogView&, int index) {
  s.start.ComboBox_DXCC_index = index;
  if (index >= 0 && index < static_cast<int>(s.start.ComboBox_DXCC_items.size()))
    s.station.dxcc = s.start.ComboBox_DXCC_items[index];
  Controle_saisie(s);
}

void start_flag_clicked(Session& s, LogView& view, const QString& code) {
  static const QStringList codes{"F", "G", "DL", "PA", "HA"};
  int index = static_cast<int>(codes.indexOf(code));
  if (index >= 0) choose_language(s, view, index + 1);
}

bool start_enter_moves_focus(const QString& name) {
  static const QStringList fields{"call", "Prenom", "nom", "nr_club", "rue",
                                  "Ville", "Zip",   "pays"};
  return fields.contains(name);
}
