#pragma once
// Logs the export tests write: a station, a few contacts, and helpers to compare files.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/file_locations.h"
#include "session/session.h"
#include "model/version.h"
#include "shell/log_window_logic.h"
#include "shell/start_window_logic.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace export_sample {

using Row = std::array<const char*, QsoTable::kColumns>;

inline void set_station(Session& s, int classe_index = 1) {
  Station& st = s.station;
  st.indicatif = "F6XXX";
  st.operateur = "F6YYY";
  st.nom = "DUPONT";
  st.prenom = "J\xE9r\xF4me";
  st.club = "ABCD";
  st.nr_club = "123";
  st.classe = kCategories[classe_index];
  st.rue = "1 rue de l'\xC9glise";
  st.ville = "Orl\xE9" "ans";
  st.zip = "45000";
  st.pays = "France";
  st.email = "f6xxx@example.org";
  StartControls& c = s.start;
  c.rue = st.rue;
  c.Ville = st.ville;
  c.Zip = st.zip;
  c.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
  c.Classe_index = classe_index;
  c.DateTimePicker1 = Date{2026, 12, 5};
}

// A log of the header row and the entry row only.
inline void clear_log(Session& s) {
  s.Grille.setRowCount(2);
  s.Grille.writeHeaders();
  s.Grille.clearRow(1);
  s.Grille.setCell(QsoTable::QsoNr, 1, "1");
}

// Appends a contact before the entry row.
inline void add_contact(Session& s, const Row& cells) {
  QsoTable& g = s.Grille;
  int r = g.lastRow();
  g.setRowCount(g.rowCount() + 1);
  g.copyRow(r, r + 1);
  for (int c = 0; c < QsoTable::kColumns; ++c) g.setCell(c, r, cells[c]);
  g.setCell(QsoTable::QsoNr, r + 1, std::to_string(r + 1));
}

// Accented names, a duplicate, an empty call, contest-day numbers, values longer than
// their columns. Day "1" stands for Date_jour1; day 2, with no Date_jour2, for the day after.
inline void fill_sample_log(Session& s) {
  set_station(s);
  clear_log(s);
  s.log.Date_jour1 = "05/12/2026";
  s.log.Date_jour2.clear();
  const Row rows[] = {
      {"1", "20:05", "1", "G3XXX", "599", "John", "ABCD", "123", "5", " ABCD"},
      {"05/12/2026", "20:10", "2", "DL1ABC", "579", "J\xFCrgen", "DARC", "4567", "3", " DARC"},
      {"05/12/2026", "20:15", "3", "G3XXX", "599", "John", "ABCD", "123", "0", "*DUPE*"},
      {"05/12/2026", "20:20", "4", "", "", "", "", "", "", ""},
      {"2", "21:34", "5", "VERYLONGCALL/P", "599", "Maximiliano", "GQRP", "12345", "2", ""},
      {"06/12/2026", "08:00", "6", "ON4XYZ", "559", "Fran\xE7oise", "UBA-CW", "987654", "5",
       " UBACW"},
  };
  for (const Row& r : rows) add_contact(s, r);
  s.Grille.setCell(QsoTable::Day, s.Grille.lastRow(), "06/12/2026");
  s.Grille.setCell(QsoTable::Time, s.Grille.lastRow(), "08:05");
}

// n contacts on 06/12/2026: every third one is not a member, every fifth a new multiplier,
// the seventh a duplicate.
inline void fill_generated_log(Session& s, int n) {
  set_station(s);
  clear_log(s);
  for (int i = 1; i <= n; ++i) {
    std::string nr = std::to_string(i);
    std::string time = (i < 60 ? "21:" : "22:") + std::string(i % 60 < 10 ? "0" : "") +
                       std::to_string(i % 60);
    std::string call = "DL" + nr + "XY";
    std::string name = "Op" + nr;
    std::string club = i % 3 == 0 ? "NM" : "CLUB" + std::to_string(i % 4);
    std::string club_nr = std::to_string(100 + i);
    std::string pts = i == 7 ? "0" : i % 3 == 0 ? "1" : "3";
    std::string mul = i == 7 ? "*DUPE*" : i % 5 == 1 && club != "NM" ? " " + club : "";
    add_contact(s, {"06/12/2026", time.c_str(), nr.c_str(), call.c_str(), "599", name.c_str(),
                    club.c_str(), club_nr.c_str(), pts.c_str(), mul.c_str()});
  }
}

// The lines of a file whose lines all end with CR LF.
inline std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

inline std::string data_file(const std::string& name) {
  return read_file(std::string(KOVA_TEST_DATA_DIR) + "/export/" + name);
}

// The expected files name version 3.4.0.0; the build's own version takes its place.
inline std::string with_version(std::string expected) {
  const std::string v = Version_programme();
  auto replace = [&](const std::string& from, const std::string& to) {
    if (auto p = expected.find(from); p != std::string::npos) expected.replace(p, from.size(), to);
  };
  replace("<PROGRAMVERSION:7>3.4.0.0", "<PROGRAMVERSION:" + std::to_string(v.size()) + ">" + v);
  replace("CREATED-BY: KOVA_160Z V 3.4.0.0", "CREATED-BY: KOVA_160Z V " + v);
  return expected;
}

// Compares bytes with an expected file of tests/data/export; on a difference the actual
// bytes are kept beside the test's temporary files for inspection.
inline void expect_file_bytes(const std::string& actual, const std::string& expected_name) {
  std::string expected = with_version(data_file(expected_name));
  EXPECT_FALSE(expected.empty()) << "missing expected file " << expected_name;
  if (actual != expected) {
    std::string kept = ::testing::TempDir() + expected_name + ".actual";
    write_file(kept, actual);
    ADD_FAILURE() << expected_name << " differs; actual bytes in " << kept;
  }
}

}  // namespace export_sample
