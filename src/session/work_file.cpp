#include "session/work_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/io_error.h"
#include "session/log_model.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file_recovery.h"
#include "model/operating_system.h"

namespace {

const char* const kBanner = "KOVA160 KOVA_160Z work file";

// One value per line: a value holding a line break would shift every later value on the
// next load, so it is refused before anything reaches the disk.
void put(std::string& out, std::string_view line) {
  for (char c : line)
    if (c == '\r' || c == '\n')
      throw IoError(KeyedText{Txt::MsgIoLineBreak, {text::cut(text::one_line(line), 40)}});
  out.append(line).append("\r\n");
}

void put_rect(std::string& out, const char* marker, const WindowRect& r) {
  put(out, marker);
  for (int v : {r.left, r.top, r.width, r.height}) put(out, std::to_string(v));
}

// Reads the file line by line (CR LF or bare LF); an early end or a non-number in a strict
// line stops it. Each line is made a string once, as it is taken: a long log has a line a
// cell.
class LineReader {
 public:
  LineReader(std::string bytes, const std::string& path)
      : bytes_(std::move(bytes)), path_(text::shown_name(path)) {}

  // A bare CR inside a line (a file edited by hand) is read as a blank: the writer refuses
  // line breaks in values, so keeping it would make every later save of the log fail.
  std::string next() {
    if (at_ >= bytes_.size())
      throw IoError(KeyedText{Txt::MsgIoEndOfFile, {std::to_string(taken_), path_}});
    const std::size_t end = std::min(bytes_.find('\n', at_), bytes_.size());
    std::size_t length = end - at_;
    if (length > 0 && bytes_[at_ + length - 1] == '\r') --length;
    std::string line(bytes_, at_, length);
    for (char& c : line)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    at_ = end + 1;
    ++taken_;
    return line;
  }
  int next_int() {
    const std::string line = next();
    auto v = text::parse_int(line);
    if (!v || *v < -2147483648LL || *v > 2147483647LL)
      throw IoError(KeyedText{Txt::MsgIoNotInteger, {line, std::to_string(taken_), path_}});
    return static_cast<int>(*v);
  }
  void skip(int n) {
    for (int i = 0; i < n; ++i) next();
  }
  // Lines not yet taken; a last line without its line end counts.
  std::size_t remaining() const {
    if (at_ >= bytes_.size()) return 0;
    std::size_t lines = bytes_.back() == '\n' ? 0 : 1;
    const char* end = bytes_.data() + bytes_.size();
    for (const char* p = bytes_.data() + at_;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
      ++lines;
    return lines;
  }

 private:
  std::string bytes_;
  std::string path_;  // as shown in a message
  std::size_t at_ = 0;     // where the next line starts
  std::size_t taken_ = 0;  // lines taken so far
};

void read_cells(Session& s, LineReader& in, const std::string& path) {
  QsoTable& g = s.Grille;
  int cols = in.next_int();
  int rows = in.next_int();
  if (cols < 1 || cols > 1000 || rows < 2)
    throw IoError(KeyedText{Txt::MsgIoTableSize, {std::to_string(cols), std::to_string(rows),
                                                  text::shown_name(path)}});
  g.setColCount(cols);
  for (int c = 0; c < cols; ++c) in.next_int();  // widths: the grid keeps its own
  // Only rows present in full are taken, so a cut file cannot claim a huge table.
  std::size_t whole_rows = in.remaining() / static_cast<std::size_t>(cols);
  int present = static_cast<int>(std::min<std::size_t>(whole_rows, rows));
  g.setRowCount(std::max(present, 2));
  for (int r = 0; r < present; ++r)
    for (int c = 0; c < cols; ++c) g.setCell(c, r, in.next());
  if (present < rows) in.skip(cols);  // raises the end-of-file error
}

void read_header(Session& s, LogView& view, LineReader& in, BusyCursor& busy,
                 WorkFileRead& read) {
  Station& st = s.station;
  StartControls& ctl = s.start;
  in.next();
  s.log.Version_fichier = in.next();
  if (s.log.Version_fichier != kWorkFileVersion) {
    busy.release();
    view.showError(s.textes.text(Txt::MsgOldFileVersion));
  }
  ctl.nom = st.nom = in.next();
  ctl.Prenom = st.prenom = in.next();
  const std::string& calls = in.next();
  auto at = calls.find('@');
  if (at == std::string::npos) {
    ctl.call = st.indicatif = calls;
  } else {
    ctl.call = st.indicatif = calls.substr(0, at);
    ctl.Edit_call_op = st.operateur = calls.substr(at + 1);
  }
  st.club = in.next();
  ctl.nr_club = st.nr_club = in.next();
  ctl.Label_club_enabled = true;
  st.classe = in.next();
  ctl.Label_classe_enabled = true;
  ctl.rue = st.rue = in.next();
  ctl.Ville = st.ville = in.next();
  ctl.Zip = st.zip = in.next();
  ctl.pays = st.pays = in.next();
  s.log.Date_jour1 = in.next();
  s.log.Date_jour2 = in.next();
  st.langue = in.next_int();
  in.skip(11);  // lines 16 to 26
  WindowRect& about = s.geometry.form3;
  about.left = text::to_int_or(in.next(), 0);
  about.top = text::to_int_or(in.next(), 0);
  about.width = text::to_int_or(in.next(), 0);
  about.height = text::to_int_or(in.next(), 0);
  in.skip(15);  // lines 31 to 45
  st.email = ctl.Edit_email = in.next();
  read.email = st.email;
  in.skip(19);  // lines 47 to 65
  int classe = text::to_int_or(in.next(), 0);
  ctl.Classe_index = classe >= 0 && classe < static_cast<int>(ctl.Classe_items.size()) ? classe : -1;
  read.language = st.langue;
}

}  // namespace

namespace {

// The work file in three pieces: the lines before the contacts, the lines of the settled
// contacts (kept from save to save), and those of the entry row. A long log is written
// without being copied into one text first.
struct WorkFilePieces {
  std::string head;
  const std::string* settled = nullptr;
  std::string entry;
};

WorkFilePieces work_file_pieces(const Session& s) {
  const Station& st = s.station;
  const QsoTable& g = s.Grille;
  std::string out;
  out.reserve(4096);
  put(out, kBanner);
  put(out, kWorkFileVersion);
  for (const std::string* v : {&st.nom, &st.prenom}) put(out, *v);
  put(out, st.indicatif + "@" + st.operateur);
  for (const std::string* v : {&st.club, &st.nr_club, &st.classe, &st.rue, &st.ville, &st.zip,
                               &st.pays, &s.log.Date_jour1, &s.log.Date_jour2})
    put(out, *v);
  put(out, std::to_string(st.langue));
  put_rect(out, "Wform1:", s.geometry.form_main);
  put_rect(out, "Wform2:", s.geometry.form2);
  put_rect(out, "Wform3:", s.geometry.form3);
  put_rect(out, "Wform4:", WindowRect{});
  put_rect(out, "Wfind:", WindowRect{});
  put_rect(out, "Form_mail:", s.geometry.form_mail);
  put(out, s.start.Edit_email);
  for (int i = 0; i < 19; ++i) put(out, "reserve");
  put(out, std::to_string(s.start.Classe_index));
  put(out, std::to_string(g.colCount()));
  put(out, std::to_string(g.rowCount()));
  const auto& widths = s.grid_layout.column_widths;
  for (int c = 0; c < g.colCount(); ++c)
    put(out, std::to_string(c < static_cast<int>(widths.size()) ? widths[c] : 80));
  // The lines of the settled rows are kept from the last save unless one of them changed.
  WorkFileCellsText& done = s.progress.file_cells;
  const int entry = g.lastRow();
  if (done.next_row > entry || g.changes().changedFrom(RowChangeMarks::WorkFileText) < done.next_row)
    done = WorkFileCellsText{};
  const std::size_t kept = done.text.size();
  try {
    for (int r = done.next_row; r < entry; ++r)
      for (int c = 0; c < g.colCount(); ++c) put(done.text, g.cell(c, r));
  } catch (...) {
    done.text.resize(kept);
    throw;
  }
  done.next_row = entry;
  g.changes().caughtUp(RowChangeMarks::WorkFileText);
  WorkFilePieces pieces{std::move(out), &done.text, {}};
  for (int c = 0; c < g.colCount(); ++c) put(pieces.entry, g.cell(c, entry));
  return pieces;
}

}  // namespace

std::string work_file_text(const Session& s) {
  WorkFilePieces pieces = work_file_pieces(s);
  std::string text = std::move(pieces.head);
  text.reserve(text.size() + pieces.settled->size() + pieces.entry.size());
  text += *pieces.settled;
  text += pieces.entry;
  return text;
}

bool Sauve_fichier(Session& s, LogView& view, const std::string& path, Unchanged unchanged) {
  BusyCursor busy(view);
  try {
    const WorkFilePieces pieces = work_file_pieces(s);
    if (unchanged == Unchanged::Kept)
      text_file::write_unless_held(path, {pieces.head, *pieces.settled, pieces.entry});
    else
      text_file::write_or_throw(path, {pieces.head, *pieces.settled, pieces.entry});
  } catch (const IoError& e) {
    busy.release();
    view.showError(s.textes.text(e));
    return false;
  }
  s.log.Modifie = false;
  return true;
}

WorkFileRead Charge_fichier(Session& s, LogView& view, const std::string& path) {
  // A newer copy left by an interrupted save is offered back instead of the file.
  std::string source = recovered_copy_or(s, view, path);
  BusyCursor busy(view);
  WorkFileRead read;
  s.log.Modifie = false;
  QsoTable& g = s.Grille;
  for (int r = 1; r < g.rowCount(); ++r) g.clearRow(r);
  g.setRowCount(2);
  g.setRow(1);
  try {
    LineReader in(text_file::read_all(source), path);
    read_header(s, view, in, busy, read);
    read_cells(s, in, path);
  } catch (const IoError& e) {
    view.showError(s.textes.text(e));
    view.stateChanged();
    return read;
  }
  s.log.Modifie = source != path;  // the file itself still holds the older log
  s.log.Nb_qso = g.rowCount() - 2;
  Affiche_titre(s);
  g.setCurrent(QsoTable::Call, g.rowCount() == 2 ? 1 : g.rowCount() - 1);
  Recalcule_multis(s);
  view.stateChanged();
  return read;
}

std::string backup_folder(const std::string& combo_text) {
  if (combo_text == "Nil") return {};
  auto root_end = combo_text.find("/ ");
  if (root_end != std::string::npos) return combo_text.substr(0, root_end + 1);
  std::string folder = text::trim(combo_text);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void Sauve_secours(Session& s, LogView& view) {
  std::string folder = backup_folder(s.start.ComboBox_save_text);
  if (folder.empty()) return;
  // A backup folder that is the work file's own would write over the work file.
  const std::string& work_folder = s.files.Dossier_travail;
  if (os::same_file(folder, work_folder.empty() ? "." : work_folder)) return;
  try {
    text_file::write_or_throw(folder + s.files.Nom_fichier, work_file_text(s));
    s.log.Erreur_secours.clear();
  } catch (const IoError& e) {
    // Shown once: the copy is tried again at every tick and at the end.
    const std::string shown = s.textes.text(e);
    if (s.log.Erreur_secours == shown) return;
    s.log.Erreur_secours = shown;
    view.showError(shown);
  }
}
