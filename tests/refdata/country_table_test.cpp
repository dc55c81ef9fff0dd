/*
 * Checks the country table built from a country file: each record gives an entity and each of its
 * aliases an entry. A lookup cuts a call into candidate prefixes and takes the first entry
 * matching the longest one. Cherche_DXCC also writes the entity to the status text, and
 * Continent_DXCC maps an entity prefix to its continent. Loading is checked on a small test file,
 * on cut and garbage input against length limits, and on the shipped file, where the indexed
 * lookups must agree with plain scans.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "model/text_file.h"
#include "session/session.h"
#include "session/country_lookup.h"
#include "refdata/country_table.h"
#include "support/country_file_counts.h"
#include "support/literal_country_scan.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

// Lists the stored aliases in table order.
std::vector<std::string> aliases_of(const CountryTable& t) {
  std::vector<std::string> out;
  for (const Entree_pays& e : t.entries()) out.push_back(e.alias);
  return out;
}

struct CountryFixture : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  void SetUp() override {
    // Each fixture test starts from the small test file, loaded into the session's table and DXCC
    // combo.
    Charge_CTY(s, text_file::read_all(std::string(KOVA_TEST_DATA_DIR) + "/cty_small.dat"));
  }
};

// dxcc_candidates gives four texts from longest to shortest: for VP2EXX they are VP2E, VP2, VP and
// V. A short part before a "/" is taken as the prefix (F/G3XXX gives F), and a suffix after "/" is
// dropped (G3XXX/P starts with G3X). The last candidate is the first byte, even a lone "/".
TEST(DxccCandidates, FollowTheCuttingSteps) {
  const struct Case {
    const char* call;
    const char* c1;
    const char* c2;
    const char* c3;
    const char* c4;
  } cases[] = {
      {"F/G3XXX", "F", "F", "", "F"},
      {"G3XXX/P", "G3X", "G3", "G", "G"},
      {"4X1XX", "4X", "4X", "4", "4"},
      {"3DA0XX", "3DA", "3DA", "3D", "3"},
      {"VP2EXX", "VP2E", "VP2", "VP", "V"},
      {"F6XXX", "F6X", "F6", "F", "F"},
      {"DL1XXX", "DL1X", "DL1", "DL", "D"},
      {"W1", "W1", "W1", "W", "W"},
      {"ABC", "ABC", "ABC", "AB", "A"},
      {"4", "4", "4", "", "4"},
      {"/P", "", "", "", "/"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    DxccCandidates got = dxcc_candidates(c.call);
    EXPECT_EQ(got[0], c.c1) << c.call;
    EXPECT_EQ(got[1], c.c2) << c.call;
    EXPECT_EQ(got[2], c.c3) << c.call;
    EXPECT_EQ(got[3], c.c4) << c.call;
  }
}

TEST_F(CountryFixture, LoadsOneEntryPerAliasAndOneEntityPerRecord) {
  const CountryTable& t = s.refs.Table_pays;
  // The sum is the alias count of each of the ten records, and the combo gets one item per record,
  // in file order.
  EXPECT_EQ(t.Nb_pays(), 11 + 18 + 4 + 2 + 1 + 1 + 2 + 7 + 1 + 1);
  EXPECT_EQ(s.start.ComboBox_DXCC_items,
            (std::vector<std::string>{"F", "DL", "G", "4X", "3DA", "VP2E", "VP2", "K", "TA1", "ZZ"}));
  std::vector<std::string> aliases = aliases_of(t);
  EXPECT_EQ(aliases[6], "TO");        // TO(5)[8]
  EXPECT_EQ(aliases[10], "=F/G3ABC");  // exact-call entries keep their "="
  EXPECT_EQ(aliases.back(), "ZZ");
}

// The longest candidate is tried first, so VP2EXX finds VP2E before VP2. For an alias in two
// records the first record wins, and a leading star is not part of the alias. The status shows
// name, prefix and continent, or a not-found text.
TEST_F(CountryFixture, LooksUpTheFirstMatchOfTheLongestCandidate) {
  const struct Case {
    const char* call;
    const char* dxcc;
    const char* status;
  } cases[] = {
      {"F6XYZ", "F", "France / F / EU"},
      {"F/G3XXX", "F", "France / F / EU"},
      {"G3XXX/P", "G", "England / G / EU"},
      {"2E0ABC", "G", "England / G / EU"},
      {"DL1ABC", "DL", "Fed. Rep. of Germany / DL / EU"},
      {"VP2EXX", "VP2E", "Anguilla / VP2E / NA"},  // before the shorter VP2 is tried
      {"VP2MXX", "VP2", "Leeward Islands / VP2 / NA"},
      {"4X1XX", "4X", "Israel / 4X / AS"},
      {"3DA0XX", "3DA", "Kingdom of Eswatini / 3DA / AF"},
      {"W1", "K", "United States of America / K / NA"},
      {"XX9A", "K", "United States of America / K / NA"},  // XX(14) stored as XX
      {"TM5X", "F", "France / F / EU"},                     // first of two records with TM
      {"TA1AB", "TA1", "European Turkey / TA1 / EU"},       // *TA1
      {"ZZ1A", "ZZ", "Republic of the Extremely Long / ZZ / OC"},
      {"Q1ABC", "", "DXCC non trouv\xE9"},
      {"=F", "", "DXCC non trouv\xE9"},  // an exact-call entry never matches
  };
  for (const Case& c : cases) {
    s.display.Statictext1 = "before";
    EXPECT_EQ(Cherche_DXCC(s, c.call), c.dxcc) << c.call;
    EXPECT_EQ(s.display.Statictext1, c.status) << c.call;
  }
}

// An empty call returns an empty prefix and leaves the status text as it was.
TEST_F(CountryFixture, EmptyCallTouchesNothing) {
  s.display.Statictext1 = "previous";
  EXPECT_EQ(Cherche_DXCC(s, ""), "");
  EXPECT_EQ(s.display.Statictext1, "previous");
}

// The continent comes from a whole entity prefix; part of one, or an empty text, gives an empty
// result.
TEST_F(CountryFixture, ContinentOfThePrefix) {
  EXPECT_EQ(Continent_DXCC(s, "F"), "EU");
  EXPECT_EQ(Continent_DXCC(s, "VP2E"), "NA");
  EXPECT_EQ(Continent_DXCC(s, "3DA"), "AF");
  EXPECT_EQ(Continent_DXCC(s, "TA1"), "EU");
  EXPECT_EQ(Continent_DXCC(s, "VP"), "");  // whole prefixes only
  EXPECT_EQ(Continent_DXCC(s, ""), "");
}

// Zone overrides in round or square brackets are cut, even unclosed ones. Blanks and a leading
// star go, an alias is cut to 10 bytes, an exact-call "=" stays, and an empty alias is still an
// entry.
TEST(CountryTableLoad, CutsZoneOverridesAndLongTexts) {
  const struct Case {
    const char* written;
    const char* stored;
  } cases[] = {
      {"K1(5)[8]", "K1"},  {"XX(14)", "XX"},   {"LM[12]", "LM"},
      {"CD(5", "CD"},      {"GH(123)", "GH3"},  // three signs go, then the first ")"
      {"  IJ ", "IJ"},     {"*ST", "ST"},       {"ABCDEFGHIJKL", "ABCDEFGHIJ"},
      {"=W1AW", "=W1AW"},  {"", ""},
  };
  for (const Case& c : cases) {
    CountryTable t;
    std::vector<std::string> items;
    t.load(std::string("Name: 1: 2: EU: 0: 0: 0: P:\n    ") + c.written + ";\n", items);
    ASSERT_EQ(t.Nb_pays(), 1) << c.written;
    EXPECT_EQ(t.entries()[0].alias, c.stored) << c.written;
  }
  CountryTable t;
  std::vector<std::string> items{"kept"};
  // Record fields are trimmed and cut: the name to 30 bytes, the continent to 2, and the entity
  // prefix to 6 after its star goes.
  t.load(" A very long country name of forty chars : 1: 2: EUROPE : 0: 0: 0: *LONGPREFIX :\n"
         " A;\nOther: 1: 2: AS: 0: 0: 0: LONGPR:\n B;",
         items);
  ASSERT_EQ(t.records().size(), 2u);
  EXPECT_EQ(t.records()[0].nom_pays, "A very long country name of fo");
  EXPECT_EQ(t.records()[0].continent, "EU");
  EXPECT_EQ(t.records()[0].dxcc, "LONGPR");
  // The item list is appended to, and two consecutive records of one prefix give one item.
  EXPECT_EQ(items, (std::vector<std::string>{"kept", "LONGPR"}));
}

// A cut or malformed file keeps the entries read so far: a cut alias list keeps the aliases ended
// by a comma and drops the unfinished one. Empty aliases count, and a nul byte stays inside a
// text. Every entry must still point at a stored record.
TEST(CountryTableLoad, BadFilesEndTheLoadWithWhatWasRead) {
  const struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> aliases;
  } cases[] = {
      {"empty", "", {}},
      {"blanks only", " \r\n\t\r\n", {}},
      {"no colon", "France F, TM; Germany DL;", {}},
      {"cut in the fields", "France: 14: 27: EU: 46.00", {}},
      {"cut in the prefix", "France: 14: 27: EU: 46.00: -2.00: -1.0: F", {}},
      {"cut after a star", "France: 14: 27: EU: 46.00: -2.00: -1.0: *", {}},
      {"cut in the aliases", "France: 14: 27: EU: 0: 0: 0: F:\n    F,HW,TM", {"F", "HW"}},
      {"no semicolon at all", "A: 1: 2: EU: 0: 0: 0: P:\n X,Y,\nB: 1: 2: EU: 0: 0: 0: Q:",
       {"X", "Y"}},
      {"blanks after the last record", "A: 1: 2: EU: 0: 0: 0: P:\n X;\r\n  \r\n", {"X"}},
      {"empty aliases", "A: 1: 2: EU: 0: 0: 0: P:\n ,,X,;", {"", "", "X", ""}},
      {"nul bytes", "A\0: 1: 2: EU: 0: 0: 0: P:\n X\0Y;"s, {"X\0Y"s}},
  };
  for (const Case& c : cases) {
    CountryTable t;
    std::vector<std::string> items;
    t.load(c.bytes, items);
    EXPECT_EQ(aliases_of(t), c.aliases) << c.what;
    for (const Entree_pays& e : t.entries()) EXPECT_LT(e.pays, t.records().size()) << c.what;
  }
}

TEST(CountryTableLoad, GarbageLoadsWithoutOverrun) {
  std::mt19937 rng(7);
  const char signs[] = {':', ';', ',', '(', ')', '[', ']', '*', '\r', '\n', ' ', 'A', '1', '\0'};
  // Even rounds draw bytes from the file's separators and a few others, odd rounds any byte. Every
  // entry must point at a record and stay within the length limits. find_alias must find it just
  // as a literal scan does.
  for (int round = 0; round < 50; ++round) {
    std::string bytes(4096 + round * 97, '\0');
    for (char& c : bytes)
      c = round % 2 ? static_cast<char>(rng()) : signs[rng() % sizeof(signs)];
    CountryTable t;
    std::vector<std::string> items;
    t.load(bytes, items);
    for (const Entree_pays& e : t.entries()) {
      ASSERT_LT(e.pays, t.records().size());
      EXPECT_LE(e.alias.size(), 10u);
      EXPECT_LE(t.pays_of(e).dxcc.size(), 6u);
      EXPECT_LE(t.pays_of(e).nom_pays.size(), 30u);
    }
    for (const Entree_pays& e : t.entries())
      EXPECT_EQ(t.find_alias(e.alias), literal::scan_alias(t, e.alias));
  }
}

struct RealCountryFile : ::testing::Test {
  // Loaded once for the suite.
  static Session& session() {
    static FakeClock clock;
    static Session s(clock);
    // The static lambda runs once, so the shipped file is read a single time for the whole suite,
    // here through the stream form of Charge_CTY.
    static const bool loaded = [] {
      std::ifstream in(std::string(KOVA_PROGRAM_DIR) + "/CTY.DAT", std::ios::binary);
      Charge_CTY(s, in);
      return true;
    }();
    (void)loaded;
    return s;
  }
};

// The table must hold as many entries, records and combo items as an independent count of the same
// file gives.
TEST_F(RealCountryFile, HoldsTheWholeFile) {
  Session& s = session();
  const CountryFileCounts file =
      count_country_file(read_file(std::string(KOVA_PROGRAM_DIR) + "/CTY.DAT"));
  ASSERT_GT(file.records, 100u);  // the public file, not a stub
  ASSERT_GT(file.aliases, file.records);
  EXPECT_EQ(s.refs.Table_pays.Nb_pays(), static_cast<int>(file.aliases));
  EXPECT_EQ(s.refs.Table_pays.records().size(), file.records);
  EXPECT_EQ(s.start.ComboBox_DXCC_items.size(), file.entity_items);
}

TEST_F(RealCountryFile, LooksUpFrenchGermanUsAndUnknownCalls) {
  Session& s = session();
  const struct Case {
    const char* call;
    const char* dxcc;
    const char* continent;
    const char* status;
  } cases[] = {
      {"F5ABC", "F", "EU", "France / F / EU"},
      {"DL1ABC", "DL", "EU", "Fed. Rep. of Germany / DL / EU"},
      {"W1XYZ", "K", "NA", "United States of America / K / NA"},
      {"Q1ABC", "", "", "DXCC non trouv\xE9"},
  };
  for (const Case& c : cases) {
    std::string p = Cherche_DXCC(s, c.call);
    EXPECT_EQ(p, c.dxcc) << c.call;
    EXPECT_EQ(Continent_DXCC(s, p), c.continent) << c.call;
    EXPECT_EQ(s.display.Statictext1, c.status) << c.call;
  }
}

// The calls are every 11th alias, the same alias with a number or a portable suffix added, and
// 3000 random texts. find_call must return the same record pointer as the literal scan, and
// continent_of must agree for each found and each stored entity.
TEST_F(RealCountryFile, IndexAnswersAsTheScansDo) {
  const CountryTable& t = session().refs.Table_pays;
  std::vector<std::string> calls;
  for (std::size_t i = 0; i < t.entries().size(); i += 11) {
    const std::string& a = t.entries()[i].alias;
    calls.push_back(a);
    calls.push_back(a + "1ABC");
    calls.push_back(a + "/P");
  }
  std::mt19937 rng(11);
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
  for (int i = 0; i < 3000; ++i) {
    std::string call;
    for (std::size_t n = 1 + rng() % 8; n > 0; --n) call += chars[rng() % chars.size()];
    calls.push_back(call);
  }
  for (const std::string& call : calls) {
    const Pays* fast = t.find_call(call);
    ASSERT_EQ(fast, literal::find_call(t, call)) << call;
    if (fast) {
      EXPECT_EQ(t.continent_of(fast->dxcc), literal::continent_of(t, fast->dxcc)) << call;
    }
  }
  for (const Pays& p : t.records()) EXPECT_EQ(t.continent_of(p.dxcc), literal::continent_of(t, p.dxcc));
}

}  // namespace
