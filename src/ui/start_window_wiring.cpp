/*
 * Maps the start window's edit-box names to the core's edit identifiers, and sends a control the
 * focus has left to the core's exit handler for that control.
 */
#include "ui/start_window_wiring.h"

#include <utility>

#include "session/session.h"

std::optional<StartEdit> start_edit_named(const QString& name) {
  static const std::pair<const char*, StartEdit> edits[] = {
      {"call", StartEdit::call},           {"Prenom", StartEdit::Prenom},
      {"nom", StartEdit::nom},             {"nr_club", StartEdit::nr_club},
      {"rue", StartEdit::rue},             {"Ville", StartEdit::Ville},
      {"Zip", StartEdit::Zip},             {"pays", StartEdit::pays},
      {"Edit_call_op", StartEdit::Edit_call_op}, {"Edit_email", StartEdit::Edit_email},
      {"Edit_smtp", StartEdit::Edit_smtp}, {"Edit_port", StartEdit::Edit_port},
      {"Edit_UTC", StartEdit::Edit_UTC},
  };
  // A plain search of the table by exact, case-sensitive name; any other name, a combo box's for
  // one, gives nullopt.
  for (const auto& [control, edit] : edits)
    if (name == control) return edit;
  return std::nullopt;
}

void start_control_exited(Session& s, const QString& name) {
  // Edit boxes are tried first. The club, category and date controls have their own handlers, and
  // any other name runs none. The date handler gets the date already held in the session.
  if (auto edit = start_edit_named(name))
    edit_exit(s, *edit);
  else if (name == "Club")
    ClubExit(s);
  else if (name == "Classe")
    ClasseExit(s);
  else if (name == "DateTimePicker1")
    DateTimePicker1Exit(s, s.start.DateTimePicker1);
}
