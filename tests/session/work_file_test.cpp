/*
 * Tests the work file's save, load and backup against a fixture file on disk. fillLikeFixture
 * enters the fixture's station and log into the session, Sauve_fichier must then write the
 * fixture's exact bytes, and Charge_fichier must read them back into a fresh Session. Other cases
 * load copies of the fixture that are cut, carry another version or hold a non-number, and check
 * that loading stops with an I/O message and leaves the two-row table from reset_log. The save
 * cases cover a missing folder, a rename onto a directory and a byte-identical file kept in place,
 * each checking Modifie and that busy_depth returns to 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>


#include "model/file_locations.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "shell/start_window_logic.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/system_traits.h"
#include "support/temp_dir.h"

namespace {

// Built from the KOVA_TEST_DATA_DIR macro. fillLikeFixture must enter exactly what this file
// holds, because the first test compares bytes.
const std::string kFixture = std::string(KOVA_TEST_DATA_DIR) + "/model/small_log.160";

// Counts CRLF pairs only, so a bare LF or a final lone CR adds nothing. The bound i + 1 < size
// keeps bytes[i + 1] in range and gives 0 for an empty string.
std::size_t count_lines(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++n;
  return n;
}

struct WorkFileTest : SessionTest {

  // Each test starts from a program folder under dir holding a language folder and SMTP.csv, the
  // category list kCategories, and an empty log from reset_log.
  void SetUp() override {
    set_program_folder(s.files, dir.path());
    std::filesystem::create_directory(s.files.Dossier_langues);  // made at start by the program
    write_file(dir.file("SMTP.csv"), "domain;smtp;port\r\nexample;smtp.example.org;25\r\n");
    s.start.Classe_items.assign(std::begin(kCategories), std::end(kCategories));
    s.Grille.writeHeaders();
    reset_log(s);
  }

  // The station and log of the fixture file, entered as the windows would.
  void fillLikeFixture() {
    Station& st = s.station;
    st.nom = "L\xE9ger";
    st.prenom = "Fran\xE7ois";
    st.indicatif = "F6ABC";
    st.operateur = "F5XYZ";
    st.club = "ABCD";
    st.nr_club = "123";
    st.classe = "B: KOVA 10W< P <150W";
    st.rue = "1 rue de l'\xC9glise";
    st.ville = "Orl\xE9" "ans";
    st.zip = "45000";
    st.pays = "FRANCE";
    st.langue = 1;
    s.log.Date_jour1 = "06/12/2026";
    s.start.Edit_email = "f6abc@example.org";
    s.start.Classe_index = 1;
    s.grid_layout.column_widths = {47, 60, 54, 33, 116, 51, 40, 32, 120, 80};  // the fixture's
    QsoTable& g = s.Grille;
    // Three rows: row 1 holds the one contact and row 2 is left empty but numbered 2. This is why
    // loading this log gives Nb_qso 1 and puts the cursor on row 2.
    g.setRowCount(3);
    const char* row1[] = {"06/12/2026", "21:34", "1", "G3XYZ", "599",
                          "J\xE9r\xF4me", "AB-CD", "12", "5", " AB-CD"};
    for (int c = 0; c < 10; ++c) g.setCell(c, 1, row1[c]);
    g.clearRow(2);
    g.setCell(QsoTable::QsoNr, 2, "2");
  }
};

TEST_F(WorkFileTest, WritesTheExactBytesOfTheWorkFile) {
  fillLikeFixture();
  std::string path = dir.file("small.160");
  // Modifie is set first so the test can see the save clear it.
  s.log.Modifie = true;
  ASSERT_TRUE(Sauve_fichier(s, view, path));
  EXPECT_EQ(read_file(path), read_file(kFixture));
  EXPECT_FALSE(s.log.Modifie);
  EXPECT_EQ(view.busy_depth, 0);
}

TEST_F(WorkFileTest, LineCountIs68PlusColumnsPlusCells) {
  // With reset_log's two rows and 10 columns the count is 68 + 10 + 2 × 10 = 98. At 12 rows it is
  // 68 + 10 + 12 × 10 = 198, so each added row adds one line per cell.
  EXPECT_EQ(count_lines(work_file_text(s)), 98u);
  s.Grille.setRowCount(12);
  EXPECT_EQ(count_lines(work_file_text(s)), 198u);
}

TEST_F(WorkFileTest, RoundTripRestoresEveryCellAndStationField) {
  fillLikeFixture();
  // Date_jour2 and langue are moved off the fixture's values, so what is read back can only come
  // from what this save wrote.
  s.log.Date_jour2 = "07/12/2026";
  s.station.langue = 2;
  std::string path = dir.file("round.160");
  ASSERT_TRUE(Sauve_fichier(s, view, path));
  Station before = s.station;
  QsoTable grid = s.Grille;

  // The reading session shares only the file locations and the category list, so every other
  // checked value must come from the file.
  FakeClock clock2;
  Session t{clock2};
  t.files = s.files;
  t.start.Classe_items = s.start.Classe_items;
  WorkFileRead read = Charge_fichier(t, view, path);
  EXPECT_TRUE(view.errors.empty());
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.colCount(); ++c)
      EXPECT_EQ(t.Grille.cell(c, r), grid.cell(c, r)) << c << "," << r;
  EXPECT_EQ(t.Grille.rowCount(), 3);
  const Station& st = t.station;
  EXPECT_EQ(st.nom, before.nom);
  EXPECT_EQ(st.prenom, before.prenom);
  EXPECT_EQ(st.indicatif, "F6ABC");
  EXPECT_EQ(st.operateur, "F5XYZ");
  EXPECT_EQ(st.club, before.club);
  EXPECT_EQ(st.nr_club, before.nr_club);
  EXPECT_EQ(st.classe, before.classe);
  EXPECT_EQ(st.rue, before.rue);
  EXPECT_EQ(st.ville, before.ville);
  EXPECT_EQ(st.zip, before.zip);
  EXPECT_EQ(st.pays, before.pays);
  EXPECT_EQ(st.langue, 2);
  EXPECT_EQ(st.email, "f6abc@example.org");
  EXPECT_EQ(t.start.Edit_email, "f6abc@example.org");
  // What follows from the address and the language is the caller's to apply.
  EXPECT_EQ(read.email, "f6abc@example.org");
  EXPECT_EQ(read.language, 2);
  EXPECT_EQ(t.start.Edit_smtp, "");
  EXPECT_EQ(t.start.call, "F6ABC");
  EXPECT_EQ(t.start.Classe_index, 1);
  EXPECT_EQ(t.log.Date_jour1, "06/12/2026");
  EXPECT_EQ(t.log.Date_jour2, "07/12/2026");
  EXPECT_EQ(t.log.Nb_qso, 1);
  // After the load the cursor sits in the Call column of row 2, the first row after the single
  // contact.
  EXPECT_EQ(t.Grille.row(), 2);
  EXPECT_EQ(t.Grille.col(), QsoTable::Call);
  EXPECT_EQ(t.log.Table_multis.slots[0].club, "ABCD");
}

// Only the call is set, so the stored operator is empty. The reading session starts with operator
// OLD to show that the empty value overwrites it.
TEST_F(WorkFileTest, EmptyDateAndOperatorReadBackEmpty) {
  std::string path = dir.file("empty.160");
  s.station.indicatif = "F6ABC";
  ASSERT_TRUE(Sauve_fichier(s, view, path));
  Session t{clock};
  t.files = s.files;
  t.station.operateur = "OLD";
  Charge_fichier(t, view, path);
  EXPECT_EQ(t.station.operateur, "");
  EXPECT_EQ(t.log.Date_jour2, "");
  // An empty log reads back as reset_log's two rows, with the cursor on row 1 and no contacts.
  EXPECT_EQ(t.Grille.rowCount(), 2);
  EXPECT_EQ(t.Grille.row(), 1);
  EXPECT_EQ(t.log.Nb_qso, 0);
}

TEST_F(WorkFileTest, Line5IsSplitAtTheFirstAt) {
  const struct Case {
    const char* line5;
    const char* call;
    const char* op;
  } cases[] = {
      {"F6ABC", "F6ABC", "KEPT"},
      {"F6ABC@F5XYZ", "F6ABC", "F5XYZ"},
      {"F6ABC@F5XYZ@P", "F6ABC", "F5XYZ@P"},
  };
  std::string fixture = read_file(kFixture);
  for (const Case& c : cases) {
    std::string bytes = fixture;
    // 11 is the length of "F6ABC@F5XYZ", the fixture's call field, which each case swaps for its
    // own text.
    bytes.replace(bytes.find("F6ABC@F5XYZ"), 11, c.line5);
    std::string path = dir.file("line5.160");
    write_file(path, bytes);
    Session t{clock};
    t.files = s.files;
    // With no '@' the operator is not touched, so KEPT survives. Otherwise everything after the
    // first '@' becomes the operator, a second '@' included.
    t.station.operateur = "KEPT";
    Charge_fichier(t, view, path);
    EXPECT_EQ(t.station.indicatif, c.call) << c.line5;
    EXPECT_EQ(t.station.operateur, c.op) << c.line5;
  }
}

TEST_F(WorkFileTest, OtherVersionShowsTheMessageAndStillLoads) {
  std::string bytes = read_file(kFixture);
  // 10 is the length of the version string being replaced.
  bytes.replace(bytes.find("V: 2.9.0.0"), 10, "V: 2.8.1.0");
  write_file(dir.file("old.160"), bytes);
  Charge_fichier(s, view, dir.file("old.160"));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0],
            "La version de ce fichier est ant\xE9rieure \xE0 celle du programme, il y aura "
            "peut-\xEAtre des erreurs");
  EXPECT_EQ(s.log.Version_fichier, "V: 2.8.1.0");
  EXPECT_EQ(s.Grille.cell(QsoTable::Call, 1), "G3XYZ");
  EXPECT_EQ(view.busy_depth, 0);
}

TEST_F(WorkFileTest, BadFilesStopWithAnErrorAndKeepWhatWasRead) {
  std::string fixture = read_file(kFixture);
  // cells + 60 cuts the file 60 bytes past "Day nr", inside the cell lines.
  std::size_t cells = fixture.find("Day nr");
  std::string non_number = fixture;
  // The 9 replaced bytes are the column-count line "10" with the line breaks around it; putting
  // "ten" there makes the count a non-number.
  non_number.replace(non_number.find("\r\n10\r\n3\r\n"), 9, "\r\nten\r\n3\r\n");
  const struct Case {
    const char* name;
    std::string bytes;
    int rows;  // rows left in the table
  } cases[] = {
      {"empty", "", 2},
      {"not a work file", "hello\nworld\n", 2},
      {"cut inside the header", fixture.substr(0, 200), 2},
      {"cut inside the cells", fixture.substr(0, cells + 60), 2},
      {"non-number column count", non_number, 2},
      {"binary", std::string("\x00\xFF\x10\r\n\x01", 6), 2},
  };
  for (const Case& c : cases) {
    ScriptedView v;
    std::string path = dir.file("bad.160");
    write_file(path, c.bytes);
    Charge_fichier(s, v, path);
    // A file that is not a work file also gets the version message first.
    ASSERT_FALSE(v.errors.empty()) << c.name;
    EXPECT_NE(v.errors.back().find("Erreur d'entr\xE9" "e-sortie"), std::string::npos) << c.name;
    // Whatever was read before the failure, the table keeps reset_log's two rows and Modifie stays
    // false.
    EXPECT_EQ(s.Grille.rowCount(), c.rows) << c.name;
    EXPECT_FALSE(s.log.Modifie) << c.name;
    EXPECT_EQ(v.busy_depth, 0) << c.name;
  }
  ScriptedView v;
  // A missing file gives a single message, with no version message before it.
  Charge_fichier(s, v, dir.file("missing.160"));
  EXPECT_EQ(v.errors.size(), 1u);
  EXPECT_EQ(s.Grille.rowCount(), 2);
}

TEST_F(WorkFileTest, HeaderFieldsReadBeforeACutStayLoaded) {
  std::string fixture = read_file(kFixture);
  // The cut falls before "Wform1:", after the call and the language. Those stay loaded, while
  // email and language in WorkFileRead stay empty, leaving the caller nothing to apply.
  write_file(dir.file("cut.160"), fixture.substr(0, fixture.find("Wform1:")));
  WorkFileRead read = Charge_fichier(s, view, dir.file("cut.160"));
  EXPECT_EQ(s.station.indicatif, "F6ABC");
  EXPECT_EQ(s.station.langue, 1);
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_FALSE(read.email.has_value());
  EXPECT_FALSE(read.language.has_value());
}

TEST_F(WorkFileTest, MissingFolderReportsTheError) {
  s.log.Modifie = true;
  // The folder does not exist, so the save fails. The message must hold both the I/O error text
  // and the full path, and Modifie stays true so the log still counts as unsaved.
  EXPECT_FALSE(Sauve_fichier(s, view, dir.file("nowhere/log.160")));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("Erreur d'entr\xE9" "e-sortie"), std::string::npos);
  EXPECT_NE(view.errors[0].find(dir.file("nowhere/log.160")), std::string::npos);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(view.busy_depth, 0);
}

TEST_F(WorkFileTest, FailedWriteKeepsTheOldFileAndReportsIt) {
  // A full device: /dev/full accepts the temporary file's creation but not its bytes, so
  // emulate it with a folder where the rename cannot replace a directory of that name.
  std::string path = dir.file("log.160");
  // A directory in place of the work file makes the final rename fail. The test then checks that
  // the directory's content is untouched and that no ".tmp-" file is left in dir.
  std::filesystem::create_directory(path);
  write_file(path + "/keep", "old");
  s.log.Modifie = true;
  EXPECT_FALSE(Sauve_fichier(s, view, path));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("log.160"), std::string::npos);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(read_file(path + "/keep"), "old");
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
}

// OK right after a load writes what the file already holds: the file is then kept, as a
// write would leave it; a file that differs in any byte, or is missing, is written.
TEST_F(WorkFileTest, AFileHoldingTheSameBytesIsKeptAndAnyOtherIsWritten) {
  fillLikeFixture();
  const std::string bytes = work_file_text(s);
  const std::string path = dir.file("log.160");
  std::string changed = bytes;
  // Flipping the low bit of the middle byte gives a file of the same size that differs in one
  // byte.
  changed[changed.size() / 2] ^= 1;
  const struct Case {
    const char* name;
    std::optional<std::string> on_disk;
    bool kept;
  } cases[] = {
      {"the same bytes", bytes, true},
      {"one byte changed", changed, false},
      {"a byte more", bytes + "x", false},
      {"a byte less", bytes.substr(0, bytes.size() - 1), false},
      {"no file", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    if (c.on_disk) write_file(path, *c.on_disk);
    // The identity taken before the save is compared after it: a kept file keeps its identity and
    // a rewritten one does not.
    const std::string before = file_identity(path);
    // A save killed earlier left its temporary file, which OK removes either way.
    const std::string leftover = path + ".tmp-Ab12Cd";
    write_file(leftover, bytes);
    s.log.Modifie = true;
    ScriptedView v;
    // Unchanged::Kept leaves a byte-identical file in place. In every case the file then reads
    // back as bytes, Modifie is cleared and no message is shown.
    EXPECT_TRUE(Sauve_fichier(s, v, path, Unchanged::Kept));
    EXPECT_TRUE(v.errors.empty());
    EXPECT_FALSE(s.log.Modifie);
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(c.on_disk && file_identity(path) == before, c.kept);
  }
}

TEST_F(WorkFileTest, BackupCopyGoesToTheChosenFolder) {
  Nomme_fichier(s.files, dir.file("contest.160"));
  std::filesystem::create_directory(dir.file("usb"));
  const struct Case {
    std::string combo;
    std::string expected;  // empty: no copy
  } cases[] = {
      {"Nil", ""},
      {dir.file("usb") + "/ Removable", dir.file("usb/contest.160")},
      {dir.file("usb"), dir.file("usb/contest.160")},
  };
  // Each case first removes the earlier copy, so a copy missing after "Nil" cannot be a leftover
  // from a previous case.
  for (const Case& c : cases) {
    std::filesystem::remove(dir.file("usb/contest.160"));
    // The combo text names a folder, with or without a trailing "/ Removable", and both forms put
    // the copy in that folder; "Nil" makes no copy.
    s.start.ComboBox_save_text = c.combo;
    Sauve_secours(s, view);
    if (c.expected.empty())
      EXPECT_FALSE(std::filesystem::exists(dir.file("usb/contest.160"))) << c.combo;
    else
      EXPECT_EQ(read_file(c.expected), work_file_text(s)) << c.combo;
  }
}

}  // namespace
