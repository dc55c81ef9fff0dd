/*
 * Tests how the work file keeps one value per line. kFields reaches each text value through an
 * accessor, so the same entry sets a value in one session and reads it back from another. A value
 * holding CR or LF makes Sauve_fichier fail with one I/O error that quotes the value in one-line
 * form, and the old file, the unsaved mark and the folder are left as they were. Values cleaned by
 * text::one_line load back unchanged with every other field and cell in place. A CR or tab written
 * inside a line of the file loads as a blank.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "shell/start_window_logic.h"
#include "support/scripted_view.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

// A text value of the work file, reached the same way in the saved and the loaded session.
struct Field {
  const char* name;
  // The accessor returns a reference, so the same entry can write into the saved session and read
  // from the loaded one.
  std::string& (*in)(Session&);
};

const Field kFields[] = {
    {"call", [](Session& s) -> std::string& { return s.station.indicatif; }},
    {"operator", [](Session& s) -> std::string& { return s.station.operateur; }},
    {"surname", [](Session& s) -> std::string& { return s.station.nom; }},
    {"first name", [](Session& s) -> std::string& { return s.station.prenom; }},
    {"club", [](Session& s) -> std::string& { return s.station.club; }},
    {"club number", [](Session& s) -> std::string& { return s.station.nr_club; }},
    {"category", [](Session& s) -> std::string& { return s.station.classe; }},
    {"street", [](Session& s) -> std::string& { return s.station.rue; }},
    {"town", [](Session& s) -> std::string& { return s.station.ville; }},
    {"zip", [](Session& s) -> std::string& { return s.station.zip; }},
    {"country", [](Session& s) -> std::string& { return s.station.pays; }},
    {"first day", [](Session& s) -> std::string& { return s.log.Date_jour1; }},
    {"second day", [](Session& s) -> std::string& { return s.log.Date_jour2; }},
    {"e-mail", [](Session& s) -> std::string& { return s.start.Edit_email; }},
};

// Texts an operator can paste into a window.
const struct Hostile {
  // The NUL case uses an s literal so the string keeps its embedded zero byte, and the long case
  // is 16000 + 1 + 15999 = 32000 characters with one LF in it.
  const char* name;
  std::string value;
} kHostile[] = {
    {"LF", "L\xC9GER\nSECOND"},
    {"CR", "HANS\rM\xDCLLER"},
    {"CRLF", "A\r\nB"},
    {"TAB", "A\tB"},
    {"ESC", "A\x1B[2JB"},
    {"NUL", "A\0B"s},
    {"32,000 characters", std::string(16000, 'X') + "\n" + std::string(15999, 'Y')},
    {"high bytes", "\x80\x9C\xFF?"},
};

struct WorkFileLineBreakTest : SessionTest {
  std::string path;

  void SetUp() override {
    // The language folder is created under the program folder, the SMTP list gets only its header
    // line, and the categories come from kCategories before the log is reset and the work path is
    // set as given.
    set_program_folder(s.files, dir.path());
    std::filesystem::create_directory(s.files.Dossier_langues);
    write_file(dir.file("SMTP.csv"), "domain;smtp;port\r\n");
    s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
    s.Grille.writeHeaders();
    reset_log(s);
    path = dir.file("contest.160");
    locate_work_file(s.files, path);
    fill(s);
  }

  // Every field its own plain value, and one contact.
  static void fill(Session& t) {
    // Each field gets its own name in upper case, for example "first name" becomes "FIRST NAME",
    // so a value that moves to another field shows up as a mismatch.
    for (const Field& f : kFields) f.in(t) = text::upper_ascii(f.name);
    QsoTable& g = t.Grille;
    // Row 0 holds the headers, row 1 one contact written column by column up to the multiplier "
    // AB-CD", and row 2 is the entry row numbered "2".
    g.setRowCount(3);
    const char* row[] = {"06/12/2026", "21:34", "1",  "G3XYZ", "599",
                         "JOHN",       "AB-CD", "12", "5",     " AB-CD"};
    for (int c = 0; c < 10; ++c) g.setCell(c, 1, row[c]);
    g.setCell(QsoTable::QsoNr, 2, "2");
  }

  // Temporary files are recognised by ".tmp-" in their name.
  bool leftoverTemporaryFile() const {
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
  }
};

// Every field and the Name cell get each of LF, CR and CRLF in turn. fill restores the other
// values before each try, so only one value holds a break.
TEST_F(WorkFileLineBreakTest, AValueWithALineBreakIsRefusedAndTheOldFileKept) {
  ASSERT_TRUE(Sauve_fichier(s, view, path));
  const std::string old_file = read_file(path);
  // Every value of the file, and a cell of the log.
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> targets;
  for (const Field& f : kFields)
    targets.push_back({f.name, [this, &f](const std::string& v) { f.in(s) = v; }});
  targets.push_back(
      {"name cell", [this](const std::string& v) { s.Grille.setCell(QsoTable::Name, 1, v); }});
  for (const auto& [name, set] : targets) {
    for (const char* line_break : {"\n", "\r", "\r\n"}) {
      ScriptedView v;
      fill(s);
      const std::string value = "L\xC9GER" + std::string(line_break) + "SECOND";
      set(value);
      s.log.Modifie = true;
      EXPECT_FALSE(Sauve_fichier(s, v, path)) << name;
      ASSERT_EQ(v.errors.size(), 1u) << name;
      EXPECT_NE(v.errors[0].find("Erreur d'entr\xE9" "e-sortie"), std::string::npos) << v.errors[0];
      EXPECT_NE(v.errors[0].find("saut de ligne"), std::string::npos) << v.errors[0];
      // The error quotes the offending value in its one-line form.
      EXPECT_NE(v.errors[0].find(text::one_line(value)), std::string::npos) << v.errors[0];
      EXPECT_EQ(read_file(path), old_file) << name;
      EXPECT_TRUE(s.log.Modifie) << name;
      EXPECT_EQ(v.busy_depth, 0);
      EXPECT_FALSE(leftoverTemporaryFile()) << name;
    }
  }
}

// Each cleaned hostile value goes into one field and into the Name cell, is saved, and is loaded
// into a second session that has its own clock but the same file locations and category items.
// That session must match the first in every field and every cell.
TEST_F(WorkFileLineBreakTest, CleanedHostileValuesLoadBackWithEveryOtherFieldInPlace) {
  for (const Hostile& h : kHostile) {
    for (const Field& target : kFields) {
      fill(s);
      const std::string cleaned = text::one_line(h.value);
      target.in(s) = cleaned;
      s.Grille.setCell(QsoTable::Name, 1, cleaned);
      ASSERT_TRUE(Sauve_fichier(s, view, path)) << h.name << " in " << target.name;

      FakeClock clock2;
      Session t{clock2};
      t.files = s.files;
      t.start.Classe_items = s.start.Classe_items;
      Charge_fichier(t, view, path);
      EXPECT_EQ(target.in(t), cleaned) << h.name << " in " << target.name;
      for (const Field& other : kFields)
        EXPECT_EQ(other.in(t), other.in(s))
            << h.name << " in " << target.name << ": " << other.name;
      ASSERT_EQ(t.Grille.rowCount(), s.Grille.rowCount()) << h.name << " in " << target.name;
      for (int r = 0; r < s.Grille.rowCount(); ++r)
        for (int c = 0; c < s.Grille.colCount(); ++c)
          EXPECT_EQ(t.Grille.cell(c, r), s.Grille.cell(c, r)) << h.name << " at " << c << "," << r;
    }
  }
  // No load or save across all the combinations may have reported an error.
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(WorkFileLineBreakTest, AControlCharacterInsideALineOfTheFileLoadsAsABlankAndSavesAgain) {
  ASSERT_TRUE(Sauve_fichier(s, view, path));
  std::string bytes = read_file(path);
  // "\r\nSURNAME\r\n" is 11 bytes and "\r\nJOHN\r\n" is 8, so each replace swaps exactly that
  // line, ends included, for one with a CR or a tab inside it.
  bytes.replace(bytes.find("\r\nSURNAME\r\n"), 11, "\r\nSUR\rNAME\r\n");
  bytes.replace(bytes.find("\r\nJOHN\r\n"), 8, "\r\nJO\tHN\r\n");
  write_file(path, bytes);

  FakeClock clock2;
  Session t{clock2};
  t.files = s.files;
  t.start.Classe_items = s.start.Classe_items;
  Charge_fichier(t, view, path);
  // The CR inside the line loads as a blank rather than ending the line, so the first name that
  // follows still lands in its own field.
  EXPECT_EQ(t.station.nom, "SUR NAME");
  EXPECT_EQ(t.Grille.cell(QsoTable::Name, 1), "JO HN");
  EXPECT_EQ(t.station.prenom, "FIRST NAME") << "the values after it stay in place";
  t.log.Modifie = true;
  // The loaded values hold no line break any more, so a save succeeds and clears the unsaved mark.
  EXPECT_TRUE(Sauve_fichier(t, view, path));
  EXPECT_FALSE(t.log.Modifie);
  EXPECT_TRUE(view.errors.empty());
}

}  // namespace
