#pragma once
// A contest log for the benchmarks: two days, calls worked once a day and a few duplicates,
// members of the listed clubs and non-members, with the real reference files.
#include <random>
#include <string>

#include "bench_session.h"

// Fills rows 1..contacts of the session's table and leaves an empty entry row numbered next.
inline void fill_contest_log(Session& s, int contacts) {
  const auto& clubs = s.refs.Liste_clubs;
  const auto& entries = s.refs.Table_pays.entries();
  std::mt19937 rng(contacts);
  QsoTable& g = s.Grille;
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
}
