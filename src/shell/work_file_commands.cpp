/*
 * Saves the log, either back to its own work file or to another one, asking the operator through
 * the view whenever a choice is needed. Peut_changer_journal leads to Sauve_ou_ailleurs, which
 * calls Enregistrersous for each new path the operator picks. Only a successful write moves
 * s.files to the new target.
 */
#include "shell/work_file_commands.h"

#include "model/file_locations.h"
#include "model/file_messages.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"

bool Enregistrersous(Session& s, LogView& view, const std::string& chosen_path) {
  // The new name is worked out on a copy, so a refusal or a failed write leaves s.files as it was.
  FileLocations target = s.files;
  Nomme_fichier(target, chosen_path);
  // Saving over the log's own file asks nothing; only another existing file needs a Yes.
  if (target.Chemin_fichier != s.files.Chemin_fichier && text_file::exists(target.Chemin_fichier) &&
      view.askYesNoCancel(file_message(s.station.langue, FileMessage::ReplaceFile,
                                       text::shown_name(target.Nom_fichier))) != LogView::Answer::Yes)
    return false;
  if (!Sauve_fichier(s, view, target.Chemin_fichier)) return false;
  s.files = target;
  Affiche_titre(s);
  s.start.Label_nomfichier = s.textes.text(Txt::MsgFile, {text::shown_name(s.files.Nom_fichier)});
  view.stateChanged();
  return true;
}

bool Sauve_ou_ailleurs(Session& s, LogView& view) {
  if (Sauve_fichier(s, view, s.files.Chemin_fichier)) return true;
  const int langue = s.station.langue;
  // No or Cancel ends the loop with false; a failed Save as asks the question again.
  while (view.askYesNoCancel(file_message(langue, FileMessage::SaveElsewhere,
                                          text::shown_name(s.files.Dossier_travail))) == LogView::Answer::Yes) {
    std::string chosen = view.askSavePath(file_message(langue, FileMessage::SaveAsTitle),
                                          s.files.Dossier_travail);
    if (chosen.empty()) return false;
    if (Enregistrersous(s, view, chosen)) return true;
  }
  return false;
}

bool Peut_changer_journal(Session& s, LogView& view) {
  if (!s.log.Modifie) return true;
  switch (view.askYesNoCancel(file_message(s.station.langue, FileMessage::UnsavedChanges))) {
    case LogView::Answer::Yes:
      return Sauve_ou_ailleurs(s, view);
    case LogView::Answer::No:
      return true;
    default:
      return false;
  }
}
