// Loading CTY.DAT, the club list and the official stations at start, against reading the
// same bytes.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench_session.h"
#include "model/text_file.h"

namespace {

void BM_Load_References(benchmark::State& state) {
  FakeClock clock;
  ScriptedView view;
  // Held in an optional so that each iteration can build and destroy its Session with the timer
  // paused, leaving only Charge_references inside the timed span.
  std::optional<Session> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.emplace(clock);
    s->files.Dossier_programme = std::string(KOVA_PROGRAM_DIR) + "/";
    state.ResumeTiming();
    benchmark::DoNotOptimize(Charge_references(*s, view));
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Load_References)->Unit(benchmark::kMicrosecond);

void BM_Read_ReferenceBytes(benchmark::State& state) {
  const std::string dir = std::string(KOVA_PROGRAM_DIR) + "/";
  for (auto _ : state) {
    // Each file is read whole with no parsing; DoNotOptimize keeps every returned string from
    // being optimised away.
    for (const char* name : {"KOVA_CLUBS.TXT", "KOVA_OFF_STN.txt", "CTY.DAT"})
      benchmark::DoNotOptimize(text_file::read_all(dir + name));
  }
}
BENCHMARK(BM_Read_ReferenceBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
