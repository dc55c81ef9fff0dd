// The Calcul button on logs of 1,000 and 10,000 contacts: the linear recomputation against
// the step-by-step one (a multiplier pass over the whole log after every new contact).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

#include "../tests/support/literal_scoring.h"
#include "bench_session.h"
#include "logging/score.h"

namespace {

// A contest log: two days, calls worked once a day and a few duplicates, members of the
// listed clubs and non-members.
Session& contest_log(int contacts) {
  static FakeClock clock;
  static std::map<int, std::unique_ptr<Session>> logs;
  auto& s = logs[contacts];
  if (s) return *s;
  s = std::make_unique<Session>(clock);
  load_program_references(*s);
  const auto& clubs = s->refs.Liste_clubs;
  const auto& entries = s->refs.Table_pays.entries();
  std::mt19937 rng(contacts);
  QsoTable& g = s->Grille;
  g.setRowCount(contacts + 2);
  g.writeHeaders();
  for (int r = 1; r <= contacts; ++r) {
    int station = static_cast<int>(rng() % (contacts * 3 / 5 + 1));
    std::string prefix = entries[(station * 7919) % entries.size()].alias;
    if (prefix.empty() || prefix[0] == '=') prefix = "F";
    g.setCell(QsoTable::Day, r, r <= contacts / 2 ? "1" : "2");
    g.setCell(QsoTable::Time, r, "21:00");
    g.setCell(QsoTable::QsoNr, r, std::to_string(r));
    g.setCell(QsoTable::Call, r, prefix + std::to_string(station % 10) + "K" + std::to_string(station));
    g.setCell(QsoTable::Rst, r, "599");
    g.setCell(QsoTable::Name, r, "OP" + std::to_string(station));
    g.setCell(QsoTable::Club, r, station % 4 ? clubs[station % clubs.size()].nom : "NM");
    g.setCell(QsoTable::ClubNr, r, std::to_string(station % 500));
  }
  g.setCell(QsoTable::QsoNr, contacts + 1, std::to_string(contacts + 1));
  return *s;
}

template <void (*Recompute)(Session&, LogView&)>
void run(benchmark::State& state) {
  Session& s = contest_log(static_cast<int>(state.range(0)));
  const QsoTable typed = s.Grille;
  ScriptedView view;
  for (auto _ : state) {
    state.PauseTiming();
    s.Grille = typed;
    state.ResumeTiming();
    Recompute(s, view);
    benchmark::DoNotOptimize(s.log.Total_pts);
  }
  s.Grille = typed;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Recalcul_Linear(benchmark::State& state) { run<&Recalcul_complet>(state); }
void BM_Recalcul_StepByStep(benchmark::State& state) { run<&literal::Recalcul_complet>(state); }

BENCHMARK(BM_Recalcul_Linear)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalcul_StepByStep)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalcul_StepByStep)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
