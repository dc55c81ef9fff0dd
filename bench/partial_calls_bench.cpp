// The partial-call strip at each key typed into the call cell, with the real master list
// (about 85,000 calls) and a log of 50,000 contacts: the indexed search against the plain
// scan of every call for the same texts. BM_PartialCalls_Ratio times both in one run and
// reports scan_over_index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "contest_log.h"
#include "logging/partial_calls.h"
#include "refdata/master_list.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "shell/call_aid_files.h"

namespace {

using C = QsoTable::Column;

// Texts as an operator types them, two characters and more.
const std::vector<std::string> kTyped = {"F5", "F5A", "F5AB", "DL1", "DL1A", "K1",  "K1A",
                                         "G4", "G4X", "OK1", "OK1K", "W1AW", "9A", "9A1"};

struct StripLog {
  FakeClock clock;
  Session s{clock};
  std::vector<std::string> master_calls;  // what the plain scan reads besides the log

  StripLog() {
    load_program_references(s);
    ScriptedView view;
    Charge_aides_saisie(s, view);
    if (s.refs.aides.master.size() < 50000) throw std::runtime_error("MASTER.SCP missing");
    fill_contest_log(s, 50000);
    std::string bytes = text_file::read_all(Chemin_master(s.files));
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = text::trim(bytes.substr(start, end - start));
      if (!line.empty() && line[0] != '#') master_calls.push_back(line);
      start = end + 1;
    }
    s.refs.aides.log_calls.follow(s.Grille);  // the log indexed once, as at its loading
  }
  // The typed text in the entry row's call cell, then the strip as a key updates it.
  void type(const std::string& text) {
    QsoTable& g = s.Grille;
    g.setCurrent(C::Call, g.lastRow());
    g.setCell(C::Call, g.lastRow(), text);
    Cherche_partiels(s, g.lastRow(), text);
  }
  // The literal way: every call of the log and of the master list tested in turn.
  std::vector<std::string> plain_scan(const std::string& part) const {
    const QsoTable& g = s.Grille;
    std::vector<std::string> from_log, from_master;
    for (int r = 1; r < g.lastRow(); ++r)
      if (g.cell(C::Call, r).find(part) != std::string::npos) from_log.push_back(g.cell(C::Call, r));
    for (const std::string& call : master_calls)
      if (call.find(part) != std::string::npos) from_master.push_back(call);
    for (auto* v : {&from_log, &from_master}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    from_log.insert(from_log.end(), from_master.begin(), from_master.end());
    if (from_log.size() > kMaxPartiels) from_log.resize(kMaxPartiels);
    return from_log;
  }
};

StripLog& strip_log() {
  static StripLog log;
  return log;
}

void BM_PartialCalls_Index(benchmark::State& state) {
  StripLog& l = strip_log();
  std::size_t i = 0;
  for (auto _ : state) {
    l.type(kTyped[i++ % kTyped.size()]);
    benchmark::DoNotOptimize(l.s.display.Calls_Partiels.data());
  }
}
BENCHMARK(BM_PartialCalls_Index)->Unit(benchmark::kMicrosecond);

void BM_PartialCalls_PlainScan(benchmark::State& state) {
  StripLog& l = strip_log();
  std::size_t i = 0;
  for (auto _ : state) {
    auto found = l.plain_scan(kTyped[i++ % kTyped.size()]);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_PartialCalls_PlainScan)->Unit(benchmark::kMicrosecond);

// Both ways over the same texts in one run; the counter is how many times faster the
// index is.
void BM_PartialCalls_Ratio(benchmark::State& state) {
  StripLog& l = strip_log();
  // The thread's own processor time: another program taking the processor meanwhile (a
  // shared machine) does not count.
  auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  std::chrono::nanoseconds indexed{}, scanned{};
  for (auto _ : state) {
    // Each way over all the texts in turn, so that neither runs in the other's cache.
    auto t0 = now();
    for (const std::string& text : kTyped) {
      l.type(text);
      benchmark::DoNotOptimize(l.s.display.Calls_Partiels.data());
    }
    auto t1 = now();
    for (const std::string& text : kTyped) {
      auto found = l.plain_scan(text);
      benchmark::DoNotOptimize(found.data());
    }
    auto t2 = now();
    indexed += t1 - t0;
    scanned += t2 - t1;
  }
  const double texts = static_cast<double>(state.iterations() * kTyped.size());
  state.counters["index_us"] = static_cast<double>(indexed.count()) / 1000.0 / texts;
  state.counters["scan_us"] = static_cast<double>(scanned.count()) / 1000.0 / texts;
  state.counters["scan_over_index"] =
      static_cast<double>(scanned.count()) / static_cast<double>(std::max<std::int64_t>(indexed.count(), 1));
}
BENCHMARK(BM_PartialCalls_Ratio)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

namespace {

// Reading MASTER.SCP into its index at start, against the bare reading of its bytes.
void BM_MasterList_LoadAndIndex(benchmark::State& state) {
  StripLog& l = strip_log();
  for (auto _ : state) {
    CallIndex index;
    Charge_master(index, text_file::read_all(Chemin_master(l.s.files)));
    benchmark::DoNotOptimize(index.size());
  }
}
BENCHMARK(BM_MasterList_LoadAndIndex)->Unit(benchmark::kMillisecond);

// Indexing the calls of a whole 50,000-contact log, as when it is loaded.
void BM_LogCalls_WholeLog(benchmark::State& state) {
  StripLog& l = strip_log();
  for (auto _ : state) {
    LogCalls calls;
    calls.follow(l.s.Grille);
    benchmark::DoNotOptimize(calls.index().size());
  }
}
BENCHMARK(BM_LogCalls_WholeLog)->Unit(benchmark::kMillisecond);

void BM_MasterList_BareRead(benchmark::State& state) {
  StripLog& l = strip_log();
  for (auto _ : state) benchmark::DoNotOptimize(text_file::read_all(Chemin_master(l.s.files)).size());
}
BENCHMARK(BM_MasterList_BareRead)->Unit(benchmark::kMillisecond);

}  // namespace
