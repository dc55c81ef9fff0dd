/*
 * Checks the loading of the reference lists from bytes and from a program folder: club names with
 * their keys, official stations, and the country file. Loading fills the session's lists, the club
 * combo items and the club panel. Charge_references reports missing or oversize files through the
 * view and stops when the club list is absent. Line splitting and the read size limit are also
 * checked at the file layer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "refdata/club_list.h"
#include "session/reference_files.h"
#include "session/club_lists.h"
#include "refdata/reference_limits.h"
#include "support/country_file_counts.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Gives the club names of the session in list order, so whole lists can be compared.
std::vector<std::string> names(const Session& s) {
  std::vector<std::string> out;
  for (const ClubEntry& c : s.refs.Liste_clubs) out.push_back(c.nom);
  return out;
}

// A key drops every hyphen and the blanks at both ends and keeps blanks inside; the twelve-byte
// name with one hyphen ends as the nine characters ABCDEFGHI.
TEST(CleClub, DropsHyphensAndTrims) {
  const struct Case {
    const char* nom;
    const char* cle;
  } cases[] = {
      {"EA-QRP", "EAQRP"},     {"ABC ", "ABC"},  {" -AB- ", "AB"},
      {"G QRP", "G QRP"},      {"", ""},         {"AB-CDEFGHIJK", "ABCDEFGHI"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cle_club(c.nom), c.cle) << c.nom;
}

TEST(ReferenceLines, ReadLineByLineUntilTheEnd) {
  const struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"empty file", "", {""}},
      {"final line break", "A\r\nB\r\n", {"A", "B"}},
      {"no final line break", "A\nB", {"A", "B"}},
      {"second line break at the end", "A\r\n\r\n", {"A", ""}},
      {"empty line first", "\r\nA", {"", "A"}},
      {"cut to the width", "ABCDEFGHIJKLMN\r\nXY", {"ABCDEFGHIJ", "XY"}},
      {"blanks kept", " AB \r\n", {" AB "}},
      {"overlong last line", std::string(100000, 'Z'), {"ZZZZZZZZZZ"}},
  };
  // Lines end at CRLF or LF and are cut to 10 bytes. Empty input gives one empty line, and a final
  // break adds no line but a second break adds an empty one. Blanks stay, and a 100000-byte text
  // without a break still comes back as one cut line.
  for (const Case& c : cases) EXPECT_EQ(reference_lines(c.bytes, 10), c.lines) << c.what;
}

struct ClubFixture : ::testing::Test {
  FakeClock clock;
  Session s{clock};
};

// The stale item shows the combo list is replaced rather than added to, with <NM> before the
// clubs; a name is cut to 10 bytes but keeps its trailing blank, which its key drops.
TEST_F(ClubFixture, ClubListFillsTableComboAndPanel) {
  s.start.Club_items = {"stale"};
  Charge_clubs(s, "EA-QRP\r\nLONGCLUBNAME14\r\nABC \r\n");
  EXPECT_EQ(names(s), (Lines{"EA-QRP", "LONGCLUBNA", "ABC "}));
  EXPECT_EQ(s.refs.Liste_clubs[0].cle, "EAQRP");
  EXPECT_EQ(s.refs.Liste_clubs[2].cle, "ABC");
  EXPECT_EQ(s.start.Club_items, (Lines{"<NM>", "EA-QRP", "LONGCLUBNA", "ABC "}));
  EXPECT_EQ(s.display.clubs_panel, (Lines{"EA-QRP", "LONGCLUBNA", "ABC "}));
}

// 5000 entries load in full in each list; the combo holds one item more for its leading entry, and
// an official station is cut to 12 bytes.
TEST_F(ClubFixture, ListsGrowWithTheFiles) {
  std::string clubs, officials;
  for (int i = 0; i < 5000; ++i) {
    clubs += "CLUB" + std::to_string(i) + "\r\n";
    officials += "Q" + std::to_string(i) + "OFFICIALSTATION\n";
  }
  Charge_clubs(s, clubs);
  Charge_officiels(s, officials);
  EXPECT_EQ(s.refs.Nb_clubs(), 5000);
  EXPECT_EQ(s.refs.Liste_clubs.back().nom, "CLUB4999");
  EXPECT_EQ(s.start.Club_items.size(), 5001u);
  EXPECT_EQ(s.display.clubs_panel.size(), 5000u);
  ASSERT_EQ(s.refs.Liste_officiels.size(), 5000u);
  EXPECT_EQ(s.refs.Liste_officiels.back(), "Q4999OFFICIA");
}

// Official stations keep a trailing blank, and an empty line stays as an empty entry.
TEST_F(ClubFixture, OfficialStationsKeepTheirTwelveCharacters) {
  Charge_officiels(s, "Q1KOVA \r\n\r\nQ2KOVA");
  EXPECT_EQ(s.refs.Liste_officiels, (Lines{"Q1KOVA ", "", "Q2KOVA"}));
}

struct ReferenceFolder : SessionTest {
  // A country file of one record with the aliases F and TM, so a load gives two entries and one
  // combo item.
  const std::string cty = "France: 14: 27: EU: 0: 0: -1: F:\n    F,TM;\n";

  void SetUp() override { s.files.Dossier_programme = dir.path() + "/"; }
};

// The files are found whatever the case of the letters in their names.
TEST_F(ReferenceFolder, LoadsTheThreeFilesWhateverTheirCase) {
  write_file(dir.file("KOVA_CLUBS.txt"), "ABC\r\nDE-F\r\n");
  write_file(dir.file("kova_off_stn.TXT"), "Q1KOVA\r\n");
  write_file(dir.file("cty.dat"), cty);
  EXPECT_TRUE(Charge_references(s, view));
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(names(s), (Lines{"ABC", "DE-F"}));
  EXPECT_EQ(s.refs.Liste_officiels, (Lines{"Q1KOVA"}));
  EXPECT_EQ(s.refs.Table_pays.Nb_pays(), 2);
  EXPECT_EQ(s.start.ComboBox_DXCC_items, (Lines{"F"}));
}

TEST_F(ReferenceFolder, NewestOfTwoNamesDifferingInCaseWins) {
  namespace fs = std::filesystem;
  write_file(dir.file("KOVA_CLUBS.TXT"), "SHIPPED\r\n");
  write_file(dir.file("KOVA_CLUBS.txt"), "FRESH\r\n");
  // The two names can both exist on a case-sensitive file system; moving one an hour back makes
  // the other the newer, and only the newer content is loaded.
  fs::last_write_time(dir.file("KOVA_CLUBS.TXT"),
                      fs::last_write_time(dir.file("KOVA_CLUBS.txt")) - std::chrono::hours(1));
  write_file(dir.file("KOVA_OFF_STN.txt"), "");
  write_file(dir.file("CTY.DAT"), cty);
  EXPECT_TRUE(Charge_references(s, view));
  EXPECT_EQ(names(s), (Lines{"FRESH"}));
}

// A missing club list or country file makes the load fail, while a missing official list is only
// reported. Each error text names the file as the loader looks it up, and both later files are
// reported when both are missing.
TEST_F(ReferenceFolder, MissingFilesAreReported) {
  const struct Case {
    bool clubs, officials, country;
    bool ok;
    Lines errors;
  } cases[] = {
      {false, true, true, false, {"Fichier 'KOVA_CLUBS.TXT' introuvable"}},
      {true, false, true, true, {"Fichier 'KOVA_OFF_STN.txt' introuvable"}},
      {true, true, false, false, {"Fichier des pays CTY.DAT introuvable"}},
      {true, false, false, false, {"Fichier 'KOVA_OFF_STN.txt' introuvable", "Fichier des pays CTY.DAT introuvable"}},
  };
  for (const Case& c : cases) {
    TempDir folder;
    FakeClock clk;
    Session session(clk);
    ScriptedView v;
    session.files.Dossier_programme = folder.path() + "/";
    if (c.clubs) write_file(folder.file("KOVA_CLUBS.TXT"), "ABC\r\n");
    if (c.officials) write_file(folder.file("KOVA_OFF_STN.txt"), "Q1KOVA\r\n");
    if (c.country) write_file(folder.file("CTY.DAT"), cty);
    EXPECT_EQ(Charge_references(session, v), c.ok);
    EXPECT_EQ(v.errors, c.errors);
    // A missing club list stops before anything else is read.
    if (!c.clubs) {
      EXPECT_TRUE(session.refs.Liste_officiels.empty());
    }
  }
}

// A file over its size limit is reported and left out, and the program goes on with the
// others. The oversize files are sparse: only a little more than the limit is ever read.
TEST_F(ReferenceFolder, OversizeFilesAreReportedAndLeftOut) {
  const struct Case {
    const char* name;
    std::size_t limit;
  } cases[] = {
      {"KOVA_CLUBS.TXT", kMaxReferenceListBytes},
      {"KOVA_OFF_STN.txt", kMaxReferenceListBytes},
      {"CTY.DAT", kMaxCountryFileBytes},
  };
  for (const Case& c : cases) {
    TempDir folder;
    FakeClock clk;
    Session session(clk);
    ScriptedView v;
    session.files.Dossier_programme = folder.path() + "/";
    write_file(folder.file("KOVA_CLUBS.TXT"), "ABC\r\n");
    write_file(folder.file("KOVA_OFF_STN.txt"), "Q1KOVA\r\n");
    write_file(folder.file("CTY.DAT"), cty);
    // Extending the file to one byte over its limit makes it oversize without writing that much
    // data.
    std::filesystem::resize_file(folder.file(c.name), c.limit + 1);
    const std::string name = c.name;
    // The load still succeeds, with one error holding the full path and the limit in bytes; only
    // the list from the oversize file stays empty.
    EXPECT_TRUE(Charge_references(session, v)) << name;
    ASSERT_EQ(v.errors.size(), 1u) << name;
    EXPECT_NE(v.errors[0].find(folder.file(name)), std::string::npos) << v.errors[0];
    EXPECT_NE(v.errors[0].find("d\xE9passe " + std::to_string(c.limit) + " octets"),
              std::string::npos)
        << v.errors[0];
    EXPECT_EQ(names(session), name == "KOVA_CLUBS.TXT" ? Lines{} : Lines{"ABC"});
    EXPECT_EQ(session.refs.Liste_officiels,
              name == "KOVA_OFF_STN.txt" ? Lines{} : Lines{"Q1KOVA"});
    EXPECT_EQ(session.refs.Table_pays.Nb_pays(), name == "CTY.DAT" ? 0 : 2);
  }
}

// The same limit at the file layer, at its edge and on a device that never ends.
TEST(ReadLimit, RefusesOneByteMoreThanTheLimit) {
  TempDir dir;
  // A file of exactly the limit is read, and one byte over it throws FileTooLarge from both
  // readers. A device with no end throws as well, so reading stops at the limit instead of relying
  // on a file size.
  write_file(dir.file("list"), std::string(1000, 'A'));
  EXPECT_EQ(text_file::read_all(dir.file("list"), 1000).size(), 1000u);
  EXPECT_THROW(text_file::read_all(dir.file("list"), 999), text_file::FileTooLarge);
  EXPECT_THROW(text_file::read_lines(dir.file("list"), 999), text_file::FileTooLarge);
  EXPECT_THROW(text_file::read_all("/dev/zero", 1 << 20), text_file::FileTooLarge);
}

// Loads the files shipped in KOVA_PROGRAM_DIR: each club name must be present, at most 10 bytes
// and keyed as Cle_club keys it, and the country table must hold one entry per alias in an
// independent count of the file.
TEST(ShippedReferenceFiles, LoadFromTheProgramFolder) {
  FakeClock clock;
  Session s(clock);
  ScriptedView view;
  s.files.Dossier_programme = std::string(KOVA_PROGRAM_DIR) + "/";
  ASSERT_TRUE(Charge_references(s, view));
  EXPECT_TRUE(view.errors.empty());
  EXPECT_GE(s.refs.Nb_clubs(), 25);
  for (const ClubEntry& c : s.refs.Liste_clubs) {
    EXPECT_FALSE(c.nom.empty());
    EXPECT_LE(c.nom.size(), 10u);
    EXPECT_EQ(c.cle, Cle_club(c.nom));
  }
  EXPECT_FALSE(s.refs.Liste_officiels.empty());
  const CountryFileCounts file =
      count_country_file(read_file(s.files.Dossier_programme + "CTY.DAT"));
  ASSERT_GT(file.aliases, 1000u);  // the public file, not a stub
  EXPECT_EQ(s.refs.Table_pays.Nb_pays(), static_cast<int>(file.aliases));
}

}  // namespace
