// The three writers on large logs, against the bare cost of putting the same bytes into a
// stream (the price of formatting) and against the safe file write that follows them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "export/adif.h"
#include "export/cabrillo.h"
#include "export/text_report.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/system_clock.h"

namespace {

Session& log_of(int contacts) {
  static SystemClock clock;
  static Session s{clock};
  if (s.Grille.rowCount() == contacts + 2) return s;
  s.station = Station{};
  s.station.indicatif = "F6XXX";
  s.station.club = "ABCD";
  s.start.Classe_items = {"B: KOVA 10W< P <150W"};
  s.start.Classe_index = 0;
  QsoTable& g = s.Grille;
  g.setRowCount(contacts + 2);
  g.writeHeaders();
  for (int r = 1; r <= contacts; ++r) {
    std::string nr = std::to_string(r);
    const std::string cells[] = {"06/12/2026", "21:34", nr, "DL" + nr + "XY", "599",
                                 "J\xFCrgen", r % 3 ? "DARC" : "NM", nr, "3",
                                 r % 7 ? "" : " DARC"};
    for (int c = 0; c < QsoTable::kColumns; ++c) g.setCell(c, r, cells[c]);
  }
  return s;
}

template <void (*Write)(const Session&, std::ostream&)>
void BM_writer(benchmark::State& state) {
  const Session& s = log_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::ostringstream out;
    Write(s, out);
    benchmark::DoNotOptimize(out.str().size());
  }
}

// The same bytes as the writer produces, streamed in one piece.
template <void (*Write)(const Session&, std::ostream&)>
void BM_bytes_only(benchmark::State& state) {
  const Session& s = log_of(static_cast<int>(state.range(0)));
  std::ostringstream reference;
  Write(s, reference);
  const std::string bytes = reference.str();
  for (auto _ : state) {
    std::ostringstream out;
    out << bytes;
    benchmark::DoNotOptimize(out.str().size());
  }
}

// Temporary file, sync and rename of the same bytes, as every export does after formatting.
template <void (*Write)(const Session&, std::ostream&)>
void BM_safe_file_write(benchmark::State& state) {
  const Session& s = log_of(static_cast<int>(state.range(0)));
  std::ostringstream reference;
  Write(s, reference);
  const std::string bytes = reference.str();
  std::string folder = "/tmp/kova-bench-XXXXXX";
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = folder + "/bench.ADI";
  for (auto _ : state) text_file::write_or_throw(path, bytes);
  std::remove(path.c_str());
  std::remove(folder.c_str());
}

BENCHMARK(BM_writer<write_adif>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_bytes_only<write_adif>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_safe_file_write<write_adif>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_writer<write_cabrillo>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_bytes_only<write_cabrillo>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_writer<write_text_report>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_bytes_only<write_text_report>)->Arg(1000)->Arg(10000);

}  // namespace
