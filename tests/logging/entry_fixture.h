#pragma once
// A log session for the grid's key handling: small reference data, a work file in a fresh
// folder, and helpers that drive the handlers the way the grid does.
#include <cstdio>
#include <string>
#include <vector>

#include "logging/entry_rules.h"
#include "scoring_fixture.h"
#include "support/temp_dir.h"

struct EntryTest : ScoringTest {
  TempDir dir;

  void SetUp() override {
    ScoringTest::SetUp();
    s.files.Dossier_travail = dir.path();
    s.files.Nom_fichier = "entry.160";
    s.files.Chemin_fichier = dir.file("entry.160");
    s.textes.Msg_suppression = "Supprimer ce QSO ?";
  }

  // Contacts in rows 1.. (time 21:00 unless set), then an empty entry row numbered next;
  // the cursor waits in its call column.
  // Starts afresh: real-time entry, no second day yet, no work file on disk.
  void log(const std::vector<Contact>& rows) {
    set_log(s, rows);
    QsoTable& g = s.Grille;
    const int entry = static_cast<int>(rows.size()) + 1;
    g.setRowCount(entry + 1);
    g.clearRow(entry);
    g.setCell(QsoTable::QsoNr, entry, std::to_string(entry));
    g.setCurrent(QsoTable::Call, entry);
    s.log.Nb_qso = entry;
    s.log.Modifie = false;
    s.log.Temps_reel = true;
    s.log.Date_jour2.clear();
    s.log.typed_day_row = 0;
    s.log.typed_day.clear();
    s.display = LogDisplay{};
    std::remove(s.files.Chemin_fichier.c_str());
  }
  void at(int col, int row) { s.Grille.setCurrent(col, row); }
  int col() const { return s.Grille.col(); }
  int row() const { return s.Grille.row(); }
  int entry_row() const { return s.Grille.lastRow(); }
  void set(int col, int row, const std::string& text) { s.Grille.setCell(col, row, text); }

  // One key as the grid hands it on: key down, key press, then the editor's new text.
  // A key that opens the editor replaces the cell's text, which the editor shows selected.
  KeyPressResult key(char c, bool over_selection = false) {
    GrilleKeyDown(s, view, GridKey::Other);
    const int c0 = col(), r0 = row();
    KeyPressResult r = GrilleKeyPress(s, view, c);
    if (!r.consumed) {
      std::string t = over_selection ? std::string() : cell(c0, r0);
      if (r.key == '\b') {
        if (!t.empty()) t.pop_back();
      } else {
        t += r.key;
      }
      GrilleSetEditText(s, view, c0, r0, t);
    }
    return r;
  }
  void type(const std::string& keys) {
    for (char c : keys) key(c);
  }
  // Keys typed into a cell just reached: the first replaces what it holds.
  void type_over(const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) key(keys[i], i == 0);
  }
  void enter() { key('\r'); }
  bool down(GridKey k) { return GrilleKeyDown(s, view, k); }

  // Digits typed into the time column through its mask "00:00;1;_": the editor's text
  // holds blanks for the positions not yet filled ("2 :  ", "21:  ", "21:1 ", "21:15").
  void type_time(const std::string& digits) {
    const int c0 = col(), r0 = row();
    std::string t = "  :  ";
    const std::size_t pos[] = {0, 1, 3, 4};
    for (std::size_t i = 0; i < digits.size() && i < 4; ++i) {
      GrilleKeyDown(s, view, GridKey::Other);
      KeyPressResult r = GrilleKeyPress(s, view, digits[i]);
      if (r.consumed) continue;
      t[pos[i]] = r.key;
      GrilleSetEditText(s, view, c0, r0, t);
    }
  }

  std::string work_file_on_disk() const { return read_file(s.files.Chemin_fichier); }
};
