/*
 * Imports an ADIF or Cabrillo log into a new work file. Importe_journal checks the target name,
 * reads and dates the log, copies its station fields and contacts into the session, then saves. If
 * the save fails, it restores a snapshot of every session part it touched. Commande_import wraps
 * it with a busy cursor and reopens the written file. Importer_journal adds the message box,
 * cutting the left-out list down to its first records.
 */
#include "shell/log_import.h"

#include "import/contact_row.h"
#include "import/contest_days.h"
#include "import/log_reader.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "model/contest_calendar.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "session/country_lookup.h"
#include "refdata/country_table.h"
#include "shell/import_messages.h"
#include "shell/start_window_logic.h"
#include "shell/work_file_load.h"

namespace {

// A value the log names replaces the session's, on one line as a typed one; one it does not
// name leaves it.
void take(std::string& field, const std::string& value) {
  // one_line and trim come first, so a blank or all-space value counts as not named and leaves the
  // field unchanged.
  const std::string line = text::trim(text::one_line(value));
  if (!line.empty()) field = line;
}

// The category the log names: the program's own category text, else its Cabrillo power.
int category_index(const ImportedStation& st) {
  // A category text of the program's own matches first, by its place among kCategories. Only then
  // is the exact Cabrillo power mapped: HIGH to 0, LOW to 1, QRP to 2. The result -1 leaves the
  // category alone.
  for (int i = 0; i < 5; ++i)
    if (text::trim(st.classe) == kCategories[i]) return i;
  if (st.power == "HIGH") return 0;
  if (st.power == "LOW") return 1;
  if (st.power == "QRP") return 2;
  return -1;
}

void take_station(Session& s, const ImportedStation& in) {
  Station& st = s.station;
  StartControls& c = s.start;
  take(st.indicatif, in.indicatif);
  take(st.operateur, in.operateur);
  take(st.nom, in.nom);
  take(st.prenom, in.prenom);
  take(st.club, in.club);
  take(st.rue, in.rue);
  take(st.ville, in.ville);
  take(st.zip, in.zip);
  take(st.pays, in.pays);
  take(st.email, in.email);
  if (const int index = category_index(in); index >= 0) {
    st.classe = kCategories[index];
    // The choice list is reset to the program's categories, so Classe_index points into the same
    // list that st.classe came from.
    c.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
    c.Classe_index = index;
  }
  // The controls are copied after all the take calls, so they show the merged values: imported
  // where the log names them, kept otherwise.
  c.call = st.indicatif;
  c.Edit_call_op = st.operateur;
  c.nom = st.nom;
  c.Prenom = st.prenom;
  c.rue = st.rue;
  c.Ville = st.ville;
  c.Zip = st.zip;
  c.pays = st.pays;
  c.Edit_email = st.email;
}

// The contacts as typed ones: a row each above an empty entry row.
void take_contacts(Session& s, const std::vector<ImportedContact>& contacts) {
  QsoTable& g = s.Grille;
  // After the reset the table holds row 0 for headers, rows 1 to n for contacts, and row n+1 for
  // an empty entry row. For example, 3 contacts give 5 rows, with the entry row at 4.
  reset_log(s);
  g.writeHeaders();
  const int n = static_cast<int>(contacts.size());
  g.setRowCount(n + 2);
  for (int i = 0; i < n; ++i) lay_contact_row(g, i + 1, contacts[static_cast<std::size_t>(i)]);
  g.clearRow(n + 1);
  g.setCell(QsoTable::QsoNr, n + 1, std::to_string(n + 1));
  // The entry row takes the last contact's day, so the next typed contact falls on the same date.
  // With no contacts it stays empty.
  g.setCell(QsoTable::Day, n + 1, n > 0 ? g.cell(QsoTable::Day, n) : std::string());
  g.setCurrent(QsoTable::Call, n + 1);
  s.log.Nb_qso = n;
}

// What an import changes in the session, put back as it was when the new work file cannot
// be written: the log on screen and its file stay the ones the operator had.
struct ImportedParts {
  // Copies each part the import overwrites. put_back moves them back, so the snapshot serves for
  // one restore only.
  explicit ImportedParts(const Session& s)
      : station(s.station), start(s.start), grille(s.Grille), log(s.log), files(s.files),
        display(s.display), progress(s.progress) {}
  void put_back(Session& s) {
    s.station = std::move(station);
    s.start = std::move(start);
    s.Grille = std::move(grille);
    s.log = std::move(log);
    s.files = std::move(files);
    s.display = std::move(display);
    s.progress = std::move(progress);
  }
  Station station;
  StartControls start;
  QsoTable grille;
  LogFields log;
  FileLocations files;
  LogDisplay display;
  LogProgress progress;
};

int duplicates_of(const QsoTable& g) {
  int dupes = 0;
  // Counts rows from 1 up to, but not including, lastRow, which leaves out the header and the
  // entry row.
  for (int r = 1; r < g.lastRow(); ++r) dupes += marque_doublon(g.cell(QsoTable::Mul, r)) ? 1 : 0;
  return dupes;
}

}  // namespace

ImportOutcome Importe_journal(Session& s, LogView& view, const std::string& log_path,
                              const std::string& chosen_path) {
  ImportOutcome outcome;
  const LanguageTexts& texts = s.textes;
  FileLocations target;
  // Names a scratch FileLocations, so the target is checked before the session's own paths change.
  Nomme_fichier(target, chosen_path);
  if (text_file::name_taken(target.Chemin_fichier)) {
    outcome.message = import_exists_text(texts, text::shown_name(target.Nom_fichier));
    return outcome;
  }
  ImportRead read = read_log_file(log_path);
  // A log with no datable contact gives no first day, and that is reported below as NoContact.
  const std::optional<Date> first_day = read.ok() ? settle_contest_days(read.log) : std::nullopt;
  if (!read.log.left_out.empty()) {
    outcome.left_out_lines = texts.text(Txt::ImportLeftOutTitle);
    for (const LeftOutRecord& r : read.log.left_out)
      outcome.left_out_lines += "\n" + left_out_text(texts, r);
  }
  if (!read.ok() || !first_day) {
    if (read.ok()) read.error.fault = ImportFault::NoContact;
    outcome.message = import_error_text(texts, read.error);
    return outcome;
  }
  // Everything from here up to the save is undone by put_back when the write fails.
  ImportedParts before(s);
  take_station(s, read.log.station);
  take_contacts(s, read.log.contacts);
  set_contest_dates(s.log, *first_day);
  check_laid_clubs(s);
  s.log.Date_choisie = format_short_date(*first_day);
  s.start.DateTimePicker1 = *first_day;
  Nomme_fichier(s.files, chosen_path);
  s.start.Label_nomfichier = s.textes.Msg_nom_fichier + ": " + text::shown_name(s.files.Nom_fichier);
  count_log_of_its_station(s);
  s.log.Modifie = true;
  // Sauve_fichier shows its own error, which is why a failed write leaves message empty.
  outcome.written = Sauve_fichier(s, view, s.files.Chemin_fichier);
  if (!outcome.written) {
    // The save showed why; nothing was imported.
    before.put_back(s);
    view.stateChanged();
    return outcome;
  }
  outcome.imported = static_cast<int>(read.log.contacts.size());
  outcome.left_out = static_cast<int>(read.log.left_out.size());
  outcome.duplicates = duplicates_of(s.Grille);
  outcome.message =
      import_summary_text(texts, outcome.imported, outcome.left_out, outcome.duplicates);
  return outcome;
}

namespace {

// A message box holds the first left-out records; the count says how many there are.
constexpr std::size_t kShownLeftOut = 30;

std::string first_lines(const std::string& text, std::size_t lines) {
  std::size_t at = 0;
  // Looks for lines+1 newlines, keeping the title and the first records. For example, with 30 and
  // 45 records, the text is cut after the 30th record and "..." is added. With 30 records or
  // fewer, the whole text is returned.
  for (std::size_t n = 0; n <= lines; ++n) {
    at = text.find('\n', at);
    if (at == std::string::npos) return text;
    ++at;
  }
  return text.substr(0, at) + "...";
}

}  // namespace

ImportOutcome Commande_import(Session& s, LogView& view, const std::string& log_path,
                              const std::string& chosen_path) {
  // An empty path means a cancelled dialog. The default outcome has written false and an empty
  // message.
  if (log_path.empty() || chosen_path.empty()) return {};
  BusyCursor busy(view);
  const ImportOutcome outcome = Importe_journal(s, view, log_path, chosen_path);
  busy.release();
  // A file is reopened only when it was written. After a failure the session was restored and
  // keeps its old work file.
  if (outcome.written) SpeedButton_fichier_chargerClick(s, view, s.files.Chemin_fichier);
  return outcome;
}

bool Importer_journal(Session& s, LogView& view, const std::string& log_path,
                      const std::string& chosen_path) {
  if (log_path.empty() || chosen_path.empty()) return false;
  const ImportOutcome outcome = Commande_import(s, view, log_path, chosen_path);
  if (!outcome.written) {
    // A failed write was shown by the save itself.
    if (!outcome.message.empty())
      view.showError(outcome.left_out_lines.empty()
                         ? outcome.message
                         : outcome.message + "\n\n" + first_lines(outcome.left_out_lines, kShownLeftOut));
    return false;
  }
  std::string text = outcome.message;
  if (!outcome.left_out_lines.empty())
    text += "\n\n" + first_lines(outcome.left_out_lines, kShownLeftOut);
  view.showInfo(text);
  return true;
}
