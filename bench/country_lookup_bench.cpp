// Callsign to entity and continent: through the index built at load, and by the literal
// scans of the table (up to four per call, one more for the continent).
#include <benchmark/benchmark.h>

#include <random>

#include "../tests/support/literal_country_scan.h"
#include "bench_session.h"
#include "refdata/country_table.h"
#include "session/country_lookup.h"

namespace {

// Holds one session loaded with the reference files and the same list of 1,000 calls for both
// benchmarks to look up.
struct Lookups {
  FakeClock clock;
  Session s{clock};
  std::vector<std::string> calls;

  Lookups() {
    load_program_references(s);
    const auto& entries = s.refs.Table_pays.entries();
    // A fixed seed, so that every run looks up the same calls.
    std::mt19937 rng(1);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < 1000; ++i) {
      std::string suffix = {letters[rng() % 26], letters[rng() % 26]};
      // Every tenth call starts with "Q"; the others start with a table entry's alias, with "F" in
      // place of an empty alias or one starting with '='.
      if (i % 10 == 0) {
        calls.push_back("Q" + std::to_string(rng() % 10) + suffix);  // unknown: all four scans
      } else {
        std::string alias = entries[rng() % entries.size()].alias;
        if (alias.empty() || alias[0] == '=') alias = "F";
        calls.push_back(alias + std::to_string(rng() % 10) + suffix);
      }
    }
  }
  // Built once, at the first benchmark that calls it, so neither benchmark times the loading of
  // the reference files.
  static Lookups& get() {
    static Lookups l;
    return l;
  }
};

void BM_Lookup_Index(benchmark::State& state) {
  Lookups& l = Lookups::get();
  for (auto _ : state) {
    for (const std::string& call : l.calls) {
      std::string p = Cherche_DXCC(l.s, call);
      benchmark::DoNotOptimize(Continent_DXCC(l.s, p));
    }
  }
  // One item is one call, so the rate reads as calls looked up per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(l.calls.size()));
}
BENCHMARK(BM_Lookup_Index)->Unit(benchmark::kMicrosecond);

void BM_Lookup_LinearScans(benchmark::State& state) {
  Lookups& l = Lookups::get();
  const CountryTable& t = l.s.refs.Table_pays;
  for (auto _ : state) {
    for (const std::string& call : l.calls) {
      const Pays* p = literal::find_call(t, call);
      // The display text is set for each call as well, so this side pays for building that string
      // too.
      l.s.display.Statictext1 =
          p ? p->nom_pays + " / " + p->dxcc + " / " + p->continent : "DXCC non trouv\xE9 ";
      benchmark::DoNotOptimize(literal::continent_of(t, p ? p->dxcc : std::string()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(l.calls.size()));
}
BENCHMARK(BM_Lookup_LinearScans)->Unit(benchmark::kMicrosecond);

}  // namespace
