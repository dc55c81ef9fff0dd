// Keys in the grid on logs of 1,000 and 10,000 contacts. A contact completed by Enter
// (duplicate check, points, multiplier pass, score, new entry row, the whole work file
// written durably) against the bare durable write of that work file, its bytes ready, and
// against building and writing it; single keys on both sizes, to show that the work of an
// ordinary key does not grow with the log.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "contest_log.h"
#include "logging/entry_rules.h"
#include "model/text_file.h"
#include "session/work_file.h"

namespace {

using C = QsoTable::Column;

// A real-time log whose entry row holds a new contact typed up to its club number.
struct EntryLog {
  FakeClock clock;
  Session s{clock};
  ScriptedView view;
  std::string folder;
  QsoTable typed;

  explicit EntryLog(int contacts) {
    load_program_references(s);
    fill_contest_log(s, contacts);
    char pattern[] = "/tmp/kova-entry-bench-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    s.files.Dossier_travail = folder;
    s.files.Nom_fichier = "bench.160";
    s.files.Chemin_fichier = folder + "/bench.160";
    s.log.Nb_qso = contacts + 1;
    QsoTable& g = s.Grille;
    const int r = g.lastRow();
    g.setCell(C::Day, r, format_short_date(clock.now().date));
    g.setCell(C::Time, r, "21:33");
    g.setCell(C::Call, r, "F5NEW");
    g.setCell(C::Name, r, "NEWOP");
    g.setCell(C::Club, r, s.refs.Liste_clubs.front().nom);
    g.setCell(C::ClubNr, r, "77");
    typed = g;
  }
  ~EntryLog() {
    std::remove(s.files.Chemin_fichier.c_str());
    std::remove(folder.c_str());
  }
  void restore() {
    s.Grille = typed;
    s.Grille.setCurrent(C::ClubNr, s.Grille.lastRow());
  }
};

EntryLog& entry_log(int contacts) {
  static std::map<int, std::unique_ptr<EntryLog>> logs;
  auto& log = logs[contacts];
  if (!log) log = std::make_unique<EntryLog>(contacts);
  return *log;
}

// Enter on the complete entry row.
void BM_CompleteContact(benchmark::State& state) {
  EntryLog& log = entry_log(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    log.restore();
    state.ResumeTiming();
    GrilleKeyPress(log.s, log.view, '\r');
  }
  if (log.s.Grille.rowCount() != log.typed.rowCount() + 1 || !log.view.errors.empty())
    state.SkipWithError("the contact was not completed");
  log.restore();
}

// The same work file (as the completion leaves it) written durably, its bytes ready.
void BM_DurableWrite(benchmark::State& state) {
  EntryLog& log = entry_log(static_cast<int>(state.range(0)));
  log.restore();
  GrilleKeyPress(log.s, log.view, '\r');
  const std::string bytes = work_file_text(log.s);
  log.restore();
  for (auto _ : state) text_file::write_or_throw(log.s.files.Chemin_fichier, bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The same work file built from the log and written durably: what Sauve_fichier does.
void BM_SaveWorkFile(benchmark::State& state) {
  EntryLog& log = entry_log(static_cast<int>(state.range(0)));
  log.restore();
  GrilleKeyPress(log.s, log.view, '\r');
  for (auto _ : state) text_file::write_or_throw(log.s.files.Chemin_fichier, work_file_text(log.s));
  log.restore();
}

// A letter typed into the call and taken back with Backspace: two keys, each handed on
// as the grid does (key down, key press, new text).
void BM_TypeKey(benchmark::State& state) {
  EntryLog& log = entry_log(static_cast<int>(state.range(0)));
  log.restore();
  Session& s = log.s;
  const int r = s.Grille.lastRow();
  s.Grille.setCurrent(C::Call, r);
  std::string text = s.Grille.cell(C::Call, r);
  for (auto _ : state) {
    for (char c : {'q', '\b'}) {
      GrilleKeyDown(s, log.view, GridKey::Other);
      KeyPressResult k = GrilleKeyPress(s, log.view, c);
      if (k.key == '\b')
        text.pop_back();
      else
        text += k.key;
      GrilleSetEditText(s, log.view, C::Call, r, text);
    }
  }
  log.restore();
}

// Space after the call: duplicate check, points, club check and multiplier pass.
void BM_SpaceAfterCall(benchmark::State& state) {
  EntryLog& log = entry_log(static_cast<int>(state.range(0)));
  log.restore();
  Session& s = log.s;
  for (auto _ : state) {
    s.Grille.setCurrent(C::Call, s.Grille.lastRow());
    GrilleKeyPress(s, log.view, ' ');
  }
  log.restore();
}

BENCHMARK(BM_CompleteContact)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWorkFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeKey)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SpaceAfterCall)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
