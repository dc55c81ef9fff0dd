// The Calcul button on logs of 1,000 and 10,000 contacts: the linear recomputation against
// the step-by-step one (a multiplier pass over the whole log after every new contact). The
// count after an insert, delete or edit (Recompte) is read against BM_DurableWrite of
// entry_bench, the write every completed contact pays.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "../tests/support/literal_scoring.h"
#include "contest_log.h"
#include "logging/score.h"

namespace {

Session& contest_log(int contacts) {
  static FakeClock clock;
  static std::map<int, std::unique_ptr<Session>> logs;
  auto& s = logs[contacts];
  if (s) return *s;
  s = std::make_unique<Session>(clock);
  load_program_references(*s);
  fill_contest_log(*s, contacts);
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
void recount(Session& s, LogView&) { Recompte(s); }
void BM_Recompte(benchmark::State& state) { run<&recount>(state); }

BENCHMARK(BM_Recalcul_Linear)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recompte)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalcul_StepByStep)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalcul_StepByStep)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
