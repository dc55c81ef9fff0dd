// The two log readers on exports of 1,000 and 10,000 contacts, against the bare pass over
// the same bytes (reading the stream and counting its lines): the price of reading fields,
// and whether it grows with the log alone.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "export/adif.h"
#include "export/cabrillo.h"
#include "import/log_reader.h"
#include "session/session.h"
#include "session/system_clock.h"

namespace {

template <void (*Write)(const Session&, std::ostream&)>
const std::string& export_of(int contacts) {
  static std::string bytes;
  static int made = 0;
  if (made == contacts) return bytes;
  SystemClock clock;
  Session s{clock};
  s.station.indicatif = "F6XXX";
  s.start.Classe_items = {"B: KOVA 10W< P <150W"};
  s.start.Classe_index = 0;
  QsoTable& g = s.Grille;
  g.setRowCount(contacts + 2);
  g.writeHeaders();
  for (int r = 1; r <= contacts; ++r) {
    const std::string nr = std::to_string(r);
    const std::string cells[] = {r <= contacts / 2 ? "05/12/2026" : "06/12/2026", "21:34", nr,
                                 "DL" + nr + "XY", "599", "Jurgen", r % 3 ? "DARC" : "NM", nr,
                                 "", ""};
    for (int c = 0; c < QsoTable::kColumns; ++c) g.setCell(c, r, cells[c]);
  }
  std::ostringstream out;
  Write(s, out);
  bytes = out.str();
  made = contacts;
  return bytes;
}

template <void (*Write)(const Session&, std::ostream&)>
void BM_read_log(benchmark::State& state) {
  const std::string& bytes = export_of<Write>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::istringstream in(bytes);
    const ImportRead read = read_log(in);
    if (!read.ok()) state.SkipWithError("the export was refused");
    benchmark::DoNotOptimize(read.log.contacts.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same bytes read through the same stream in blocks, their lines counted.
template <void (*Write)(const Session&, std::ostream&)>
void BM_bare_pass(benchmark::State& state) {
  const std::string& bytes = export_of<Write>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::istringstream in(bytes);
    char block[1 << 16];
    long lines = 0;
    while (in.read(block, sizeof block) || in.gcount() > 0)
      for (std::streamsize i = 0; i < in.gcount(); ++i) lines += block[i] == '\n';
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_read_log<write_adif>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_bare_pass<write_adif>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_read_log<write_cabrillo>)->Arg(1000)->Arg(10000);
BENCHMARK(BM_bare_pass<write_cabrillo>)->Arg(1000)->Arg(10000);

}  // namespace
