/*
 * Tests the check that decides whether a downloaded reference list may replace the one in place.
 * download_refusal takes the list kind, the downloaded bytes, the entry count of the list in place
 * and the texts, and returns an empty string when the list is accepted or a refusal text
 * otherwise. The cases cover the size limit, binary bytes, markup, empty lists, lines that fit no
 * entry of the list, and a list far shorter than the one in place. list_entry_count gives the
 * count that the shorter-list rule compares. download_refusal_of_file runs the same check on files
 * on disk.
 */
#include "refdata/download_check.h"

#include <gtest/gtest.h>

#include <string>

#include "session/session.h"
#include "refdata/reference_limits.h"
#include "support/temp_dir.h"

namespace {

using L = ReferenceList;

// A list of that many bytes made of club lines.
std::string list_of_size(std::size_t size) {
  // The loop stops at or past size, and resize trims the overshoot so the result has exactly size
  // bytes; for size 20, three 9-byte lines (27 bytes) are cut to two whole lines and "CL".
  std::string bytes;
  while (bytes.size() < size) bytes += "CLUB-CW\r\n";
  bytes.resize(size, 'X');
  return bytes;
}

// One check: a label printed on failure, the list kind, the downloaded bytes, and the exact text
// download_refusal must return.
struct RefusalCase {
  const char* what;
  L list;
  std::string bytes;
  std::string refusal;  // empty: accepted
};

// Each list checked with the French words and no list in place.
template <std::size_t N>
void expect_refusals(const RefusalCase (&cases)[N]) {
  // The default-built texts give the French messages that every expected refusal below is written
  // in.
  const LanguageTexts french;
  // An in-place count of 0 leaves the shorter-list rule nothing to compare against, so only the
  // content of the bytes decides here.
  for (const RefusalCase& c : cases)
    EXPECT_EQ(download_refusal(c.list, c.bytes, 0, french), c.refusal) << c.what;
}

TEST(DownloadCheck, AcceptsListsAndRefusesWhatIsNoList) {
  // This text is fixed while the sizes below come from kMaxDownloadedListBytes, so both must
  // change together.
  const std::string too_large = "fichier trop volumineux (plus de 524288 octets)";
  const std::string web_page = "page web au lieu de la liste";
  // A line like <NM> passes among clubs, while <BODY>, a closing tag, a comment or an XML
  // declaration marks a web page; blank lines and dash-only lines leave a list counted as empty.
  const RefusalCase cases[] = {
      {"club list", L::Clubs, "ALPHA-CW\r\nBEACON\r\n", ""},
      {"one club, no line end", L::Clubs, "BEACON", ""},
      {"no-club entry among clubs", L::Clubs, "<NM>\r\nBEACON\r\n", ""},
      {"official stations", L::Officials, "F5KOV\r\nF6KOV\n", ""},
      {"list at the limit", L::Clubs, list_of_size(kMaxDownloadedListBytes), ""},
      {"one byte over", L::Clubs, list_of_size(kMaxDownloadedListBytes + 1), too_large},
      {"NUL bytes", L::Clubs, std::string("ALPHA\0\0\0\r\n", 10), "fichier binaire (octets nuls)"},
      {"html page", L::Clubs, "<!DOCTYPE html>\n<html><body>Login</body></html>\n", web_page},
      {"bare body tag", L::Officials, "F5KOV\r\n<BODY>\r\n", web_page},
      {"closing tag", L::Clubs, "ALPHA\r\n</div>\r\n", web_page},
      {"comment", L::Clubs, "<!-- hotel portal -->\r\nALPHA\r\n", web_page},
      {"xml", L::Officials, "<?xml version=\"1.0\"?><list/>", web_page},
      {"empty", L::Clubs, "", "liste vide"},
      {"blank lines", L::Officials, "\r\n   \r\n\r\n", "liste vide"},
      {"only dashes", L::Clubs, "--\r\n-\r\n", "liste vide"},
  };
  expect_refusals(cases);
}

// Text served with success that is neither markup nor binary: each line must have the
// shape of an entry of that list, and the first that has not is quoted.
TEST(DownloadCheck, RefusesALineThatIsNoEntryOfTheList) {
  // The quoted line is put in double quotes and cut after 24 characters with "..." when longer:
  // "Please sign in to use this network." shows as "Please sign in to use th...", while the
  // 17-character JSON quota line shows whole.
  const std::string not_clubs = "ce n'est pas une liste de clubs, ligne refus\xE9" "e : ";
  const std::string not_calls = "ce n'est pas une liste d'indicatifs, ligne refus\xE9" "e : ";
  // The shipped lists must pass. Clubs accept high bytes, digits and blanks. A call must be upper
  // case with a digit, must not end in a digit, and may have parts split by "/" as long as no part
  // is empty. A tab is quoted as a blank, and "ALPHA-CW-NORD" and "HB9/DL1ABC/QRP" are refused by
  // their length.
  const RefusalCase cases[] = {
      {"shipped club list", L::Clubs, read_file(KOVA_SOURCE_DIR "/data/KOVA_CLUBS.TXT"), ""},
      {"shipped official stations", L::Officials,
       read_file(KOVA_SOURCE_DIR "/data/KOVA_OFF_STN.txt"), ""},
      {"accents, digits, blanks, trailing blanks", L::Clubs,
       "\xC9TOILE\r\nRC 59\r\nEA-QRP  \r\n\r\nz\xFCrich\r\n", ""},
      {"calls with prefix and suffix, a trailing blank", L::Officials,
       "F/G4ABC/P\r\nQ160HQ \r\n2E0XYZ\r\nHB9/DL1ABC\r\n", ""},
      {"JSON error", L::Clubs, "{\"error\":\"account suspended\"}\r\n",
       not_clubs + "\"{\"error\":\"account suspen...\""},
      {"JSON error", L::Officials, "{\"error\":\"quota\"}",
       not_calls + "\"{\"error\":\"quota\"}\""},
      {"notice of a suspended account", L::Clubs, "Account suspended\r\n",
       not_clubs + "\"Account suspended\""},
      {"notice of a suspended account", L::Officials, "Account suspended\r\n",
       not_calls + "\"Account suspended\""},
      {"captive portal notice after a call", L::Officials,
       "F5KOV\r\nPlease sign in to use this network.\r\n",
       not_calls + "\"Please sign in to use th...\""},
      {"punctuation among clubs", L::Clubs, "ALPHA-CW\r\n%%$#@!~^&*\r\nBEACON\r\n",
       not_clubs + "\"%%$#@!~^&*\""},
      {"a tab shown as a blank", L::Clubs, "ALPHA\tCW;\r\n", not_clubs + "\"ALPHA CW;\""},
      {"a name beyond the characters read", L::Clubs, "ALPHA-CW-NORD\r\n",
       not_clubs + "\"ALPHA-CW-NORD\""},
      {"lower-case call", L::Officials, "F5KOV\r\nf6kov\r\n", not_calls + "\"f6kov\""},
      {"word without a digit", L::Officials, "SUSPENDED\r\n", not_calls + "\"SUSPENDED\""},
      {"number", L::Officials, "404\r\n", not_calls + "\"404\""},
      {"ends with a digit", L::Officials, "ERROR404\r\n", not_calls + "\"ERROR404\""},
      {"empty part", L::Officials, "F5KOV//P\r\n", not_calls + "\"F5KOV//P\""},
      {"call beyond the characters read", L::Officials, "HB9/DL1ABC/QRP\r\n",
       not_calls + "\"HB9/DL1ABC/QRP\""},
  };
  expect_refusals(cases);
}

// n entries of the list, one a line.
std::string entries(L list, int n) {
  // Clubs come out as "CLUB-1", "CLUB-2", and so on, and calls as "Q1KOV", "Q2KOV", and so on;
  // each has a call's digit and a letter ending, so all n lines count as entries.
  std::string bytes;
  for (int i = 1; i <= n; ++i)
    bytes += (list == L::Clubs ? "CLUB-" + std::to_string(i) : "Q" + std::to_string(i) + "KOV") +
             "\r\n";
  return bytes;
}

// A list that keeps less than a quarter of the entries of the one it replaces is refused.
TEST(DownloadCheck, RefusesAListFarShorterThanTheOneInPlace) {
  // The threshold is a quarter of the count in place: 7 of 30 is refused because 7 × 4 = 28 < 30,
  // and 8 of 30 passes because 32 ≥ 30. Likewise 1 of 5 is refused and 2 of 5 passes. A longer
  // list and an in-place count of 0 are never refused on this rule.
  const std::string shorter = "liste bien plus courte que celle en place, entr\xE9" "es : ";
  const struct Case {
    L list;
    int now, in_place;
    std::string refusal;
  } cases[] = {
      {L::Clubs, 2, 30, shorter + "2 / 30"}, {L::Clubs, 7, 30, shorter + "7 / 30"},
      {L::Clubs, 8, 30, ""},                 {L::Clubs, 25, 30, ""},
      {L::Clubs, 40, 30, ""},                {L::Officials, 1, 5, shorter + "1 / 5"},
      {L::Officials, 2, 5, ""},              {L::Officials, 1, 0, ""},
  };
  const LanguageTexts french;
  for (const Case& c : cases) {
    const std::string bytes = entries(c.list, c.now);
    // This first confirms that entries() produced exactly c.now countable lines, so a wrong
    // refusal cannot come from the test data.
    ASSERT_EQ(list_entry_count(c.list, bytes), static_cast<std::size_t>(c.now));
    EXPECT_EQ(download_refusal(c.list, bytes, c.in_place, french), c.refusal)
        << c.now << " for " << c.in_place;
  }
}

// In the junk case the three counted lines are ALPHA-CW, BEACON and <NM>; the JSON fragment, the
// punctuation, the blank line and the dashes are skipped. Among officials, "old stations" is
// skipped and only F5KOV counts.
TEST(DownloadCheck, CountsOnlyTheRealEntriesOfTheListInPlace) {
  const struct Case {
    L list;
    std::string bytes;
    std::size_t count;
  } cases[] = {
      {L::Clubs, read_file(KOVA_SOURCE_DIR "/data/KOVA_CLUBS.TXT"), 30},
      {L::Officials, read_file(KOVA_SOURCE_DIR "/data/KOVA_OFF_STN.txt"), 5},
      // What an earlier version let in: junk among a few clubs, blank and dash lines.
      {L::Clubs, "{\"error\":\"\r\n%%$#@!~^&*\r\nALPHA-CW\r\n\r\n--\r\nBEACON\r\n<NM>\r\n", 3},
      {L::Officials, "old stations\r\nF5KOV\r\n\r\n", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(list_entry_count(c.list, c.bytes), c.count) << c.bytes;
}

// An empty in-place path means no comparison. /dev/zero never ends, so this case finishes with
// "too large" only because reading stops at the limit. A missing file yields a message that
// contains the I/O error text.
TEST(DownloadCheck, ReadsTheFileOnlyUpToTheLimit) {
  TempDir dir;
  const LanguageTexts french;
  write_file(dir.file("clubs"), "ALPHA-CW\r\n");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, dir.file("clubs"), "", french), "");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, "/dev/zero", "", french),
            "fichier trop volumineux (plus de 524288 octets)");
  EXPECT_NE(download_refusal_of_file(L::Clubs, dir.file("missing"), "", french).find("Erreur d'entr\xE9" "e-sortie"),
            std::string::npos);
}

// The measure is the list the program reads now; junk in it does not count, and a list in
// place that is missing gives none.
TEST(DownloadCheck, MeasuresTheDownloadAgainstTheFileInPlace) {
  // The download of 2 clubs is refused against 30 in place. Against the junk file only the 7 real
  // clubs count, and 2 × 4 = 8 ≥ 7 passes. A missing file in place gives nothing to compare, so
  // the download passes.
  TempDir dir;
  const LanguageTexts french;
  write_file(dir.file("new"), entries(L::Clubs, 2));
  write_file(dir.file("thirty"), entries(L::Clubs, 30));
  write_file(dir.file("junk"), "{\"error\":\"\r\n" + entries(L::Clubs, 7));
  EXPECT_EQ(download_refusal_of_file(L::Clubs, dir.file("new"), dir.file("thirty"), french),
            "liste bien plus courte que celle en place, entr\xE9" "es : 2 / 30");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, dir.file("new"), dir.file("junk"), french), "");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, dir.file("new"), dir.file("missing"), french), "");
}

}  // namespace
