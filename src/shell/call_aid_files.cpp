#include "shell/call_aid_files.h"

#include <algorithm>
#include <optional>

#include "model/file_locations.h"
#include "model/log_view.h"
#include "model/program_layout.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "refdata/master_list.h"

namespace {

// About 85,000 calls take 540 KB; a list ten times as large is not a master list.
constexpr std::size_t kMaxMasterBytes = 8u << 20;
constexpr std::size_t kMaxHistoryBytes = 8u << 20;

// The outcome of reading an aid file: its bytes, or why there are none.
struct AidFileRead {
  AidFileOutcome outcome = AidFileOutcome::Absent;
  std::optional<IoError> error;  // when Unreadable
  std::string bytes;
};

// Touches no session and no view: a worker thread may run it.
AidFileRead read_aid_bytes(const std::string& path, std::size_t max_bytes) {
  AidFileRead read;
  if (!text_file::exists(path)) return read;
  try {
    read.bytes = text_file::read_all(path, max_bytes);
    read.outcome = text::trim(read.bytes).empty() ? AidFileOutcome::Empty : AidFileOutcome::Read;
  } catch (const text_file::FileTooLarge&) {
    read.outcome = AidFileOutcome::TooLarge;
  } catch (const IoError& e) {
    read.outcome = AidFileOutcome::Unreadable;
    read.error = e;
  }
  if (read.outcome != AidFileOutcome::Read) read.bytes.clear();
  return read;
}

// The one message of a file that is there but cannot serve (none for an absent one).
void report(LogView& view, const LanguageTexts& t, const std::string& name,
            AidFileOutcome outcome, const std::optional<IoError>& error) {
  switch (outcome) {
    case AidFileOutcome::Empty: view.showError(t.text(Txt::MsgAidFileEmpty, {name})); break;
    case AidFileOutcome::TooLarge: view.showError(t.text(Txt::MsgAidFileTooLarge, {name})); break;
    case AidFileOutcome::Unreadable: view.showError(t.text(*error)); break;
    case AidFileOutcome::NoCall: view.showError(t.text(Txt::MsgAidFileNoCall, {name})); break;
    case AidFileOutcome::Absent:
    case AidFileOutcome::Read: break;
  }
}

// The contest date of a work file as yyyymmdd (0 when unreadable), and its stations.
struct WorkFileStations {
  long date = 0;
  std::vector<std::pair<std::string, HistoryEntry>> stations;  // in log order
};

std::vector<std::string> split_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

long short_date_key(const std::string& text) {  // "dd/MM/yyyy"
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return 0;
  auto d = text::parse_int(text.substr(0, 2)), m = text::parse_int(text.substr(3, 2)),
       y = text::parse_int(text.substr(6, 4));
  return d && m && y ? static_cast<long>(*y * 10000 + *m * 100 + *d) : 0;
}

// The stations of a work file: its header of 68 lines (contest date on line 13, table
// size on lines 67 and 68), the column widths, then the cells row by row.
std::optional<WorkFileStations> read_stations(const std::string& bytes) {
  constexpr std::size_t kFixedLines = 68;
  std::vector<std::string> lines = split_lines(bytes);
  if (lines.size() < kFixedLines || lines[1].rfind("V: ", 0) != 0) return std::nullopt;
  auto cols = text::parse_int(lines[kFixedLines - 2]);
  auto rows = text::parse_int(lines[kFixedLines - 1]);
  if (!cols || !rows || *cols <= QsoTable::ClubNr || *cols > 1000 || *rows < 1) return std::nullopt;
  WorkFileStations read;
  read.date = short_date_key(lines[12]);
  const std::size_t first = kFixedLines + static_cast<std::size_t>(*cols);
  const std::size_t c = static_cast<std::size_t>(*cols);
  const std::size_t present = lines.size() < first ? 0 : (lines.size() - first) / c;
  for (std::size_t r = 1; r < std::min<std::size_t>(present, *rows); ++r) {
    auto cell = [&](int col) { return text::trim(text::one_line(lines[first + r * c + col])); };
    std::string call = text::upper_ascii(cell(QsoTable::Call));
    if (!looks_like_call(call)) continue;
    std::string club = cell(QsoTable::Club);
    while (!club.empty() && club.back() == '*') club.pop_back();  // mark of an unknown club
    HistoryEntry e{cell(QsoTable::Name), text::trim(club), cell(QsoTable::ClubNr)};
    if (e.name.empty() && e.club.empty() && e.number.empty()) continue;
    read.stations.emplace_back(std::move(call), std::move(e));
  }
  return read;
}

}  // namespace

std::string Chemin_master(const FileLocations& files) {
  // The operator's own list, in the user's folder of an installed program, wins.
  std::string path = user_or_shipped_file(files, "MASTER.SCP");
  return path.empty() ? files.Dossier_programme + "MASTER.SCP" : path;
}

std::string Chemin_historique(const FileLocations& files) {
  // The program writes it: the user's folder (the program folder when portable).
  return files.Dossier_utilisateur + "KOVA_HISTORIQUE.TXT";
}

MasterListRead read_master_list(const std::string& path) {
  AidFileRead file = read_aid_bytes(path, kMaxMasterBytes);
  MasterListRead read;
  read.outcome = file.outcome;
  read.error = std::move(file.error);
  if (file.outcome != AidFileOutcome::Read) return read;
  const MasterRead calls = Charge_master(read.index, file.bytes);
  if (calls.calls == 0 || calls.refused > calls.calls) {  // not a list of calls
    read.index.clear();
    read.outcome = AidFileOutcome::NoCall;
  }
  return read;
}

void install_master_list(Session& s, LogView& view, MasterListRead read) {
  s.refs.aides.master = std::move(read.index);
  report(view, s.textes, "MASTER.SCP", read.outcome, read.error);
}

void Charge_historique(Session& s, LogView& view) {
  const char* name = "KOVA_HISTORIQUE.TXT";
  s.refs.aides.history.clear();
  AidFileRead file = read_aid_bytes(Chemin_historique(s.files), kMaxHistoryBytes);
  if (file.outcome == AidFileOutcome::Read) {
    HistoryRead read = read_history(file.bytes);
    if (!read.has_header || read.stations.empty() || read.refused > read.stations.size())
      file.outcome = AidFileOutcome::NoCall;
    else
      s.refs.aides.history = std::move(read.stations);
  }
  report(view, s.textes, name, file.outcome, file.error);
}

void Charge_aides_saisie(Session& s, LogView& view) {
  install_master_list(s, view, read_master_list(Chemin_master(s.files)));
  Charge_historique(s, view);
}

bool Importer_historique(Session& s, LogView& view, const std::vector<std::string>& paths) {
  if (paths.empty()) return false;
  BusyCursor busy(view);
  std::vector<WorkFileStations> files;
  std::string refused;
  for (const std::string& path : paths) {
    std::optional<WorkFileStations> read;
    try {
      read = read_stations(text_file::read_all(path));
    } catch (const IoError&) {
    }
    if (read)
      files.push_back(std::move(*read));
    else
      refused += "\r\n" + text::shown_name(path);
  }
  std::stable_sort(files.begin(), files.end(),
                   [](const WorkFileStations& a, const WorkFileStations& b) { return a.date < b.date; });
  CallHistory history = s.refs.aides.history;
  for (const WorkFileStations& f : files)
    for (const auto& [call, entry] : f.stations) history[call] = entry;
  try {
    text_file::write_or_throw(Chemin_historique(s.files), history_text(history));
  } catch (const IoError& e) {
    busy.release();
    view.showError(s.textes.text(e));
    return false;
  }
  s.refs.aides.history = std::move(history);
  s.display.Statictext1 = s.textes.text(
      Txt::MsgHistoryRead,
      {std::to_string(s.refs.aides.history.size()), std::to_string(files.size())});
  busy.release();
  if (!refused.empty()) view.showError(s.textes.text(Txt::MsgNotWorkFiles) + refused);
  view.stateChanged();
  return true;
}
