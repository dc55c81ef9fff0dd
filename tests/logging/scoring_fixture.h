#pragma once
// A session with a small country table, a club list and official stations, own station in
// entity F (Europe), and helpers to lay out a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/log_model.h"
#include "session/session.h"
#include "session/country_lookup.h"
#include "session/club_lists.h"
#include "model/text_file.h"
#include "refdata/club_list.h"
#include "refdata/country_table.h"
#include "support/scripted_view.h"

struct Contact {
  std::string day, call, name, club, nr, pts, mul;
};

inline void load_scoring_references(Session& s) {
  Charge_CTY(s, text_file::read_all(std::string(KOVA_TEST_DATA_DIR) + "/cty_small.dat"));
  Charge_clubs(s, "ABC\r\nEA-QRP\r\nG QRP\r\n\r\nLONGCLUB10\r\nDUPEX\r\n");
  Charge_officiels(s, "Q1KOVA\r\nF5OFF\r\nQ2KOVA \r\n");
  s.station.dxcc = "F";
  s.station.continent = "EU";
}

// Rows 1.. hold the contacts in order (QSO numbers 1, 2, ...); the last one is the entry row.
inline void set_log(Session& s, const std::vector<Contact>& rows) {
  QsoTable& g = s.Grille;
  g.setRowCount(static_cast<int>(rows.size()) + 1);
  g.writeHeaders();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int r = static_cast<int>(i) + 1;
    const Contact& c = rows[i];
    g.setCell(QsoTable::Day, r, c.day);
    g.setCell(QsoTable::Time, r, "21:00");
    g.setCell(QsoTable::QsoNr, r, std::to_string(r));
    g.setCell(QsoTable::Call, r, c.call);
    g.setCell(QsoTable::Rst, r, "599");
    g.setCell(QsoTable::Name, r, c.name);
    g.setCell(QsoTable::Club, r, c.club);
    g.setCell(QsoTable::ClubNr, r, c.nr);
    g.setCell(QsoTable::Pts, r, c.pts);
    g.setCell(QsoTable::Mul, r, c.mul);
  }
}

struct ScoringTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  ScriptedView view;

  void SetUp() override { load_scoring_references(s); }
  const std::string& cell(int col, int row) const { return s.Grille.cell(col, row); }
  std::vector<std::string> column(int col) const {
    std::vector<std::string> out;
    for (int r = 1; r < s.Grille.rowCount(); ++r) out.push_back(s.Grille.cell(col, r));
    return out;
  }
};
