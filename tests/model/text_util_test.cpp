/*
 * Checks three conversions of the text utilities: one_line turns each byte below 32 into a blank
 * and keeps the length, from_utf8 maps UTF-8 paths onto Windows-1252 with '?' for whatever it
 * cannot show, and to_unicode and from_unicode invert each other across the code page.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/text_util.h"

namespace {

using namespace std::string_literals;

TEST(OneLineTest, EveryControlCharacterBecomesABlankAndNothingElseChanges) {
  // 16000 + 2 + 15998 makes a 32,000-byte text, so the CR and LF sit in the middle of a long input
  // and each turns into its own blank.
  const std::string long_text = std::string(16000, 'A') + "\r\n" + std::string(15998, 'B');
  const struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"LF", "L\xC9GER\nSECOND", "L\xC9GER SECOND"},
      {"CR", "HANS\rM\xDCLLER", "HANS M\xDCLLER"},
      {"CRLF", "A\r\nB", "A  B"},
      {"TAB", "\tA\tB", " A B"},
      {"ESC", "A\x1B[2JB", "A [2JB"},
      {"NUL", "A\0B"s, "A B"},
      {"every code below 32", "\x01\x02\x08\x0B\x0C\x1F", "      "},
      {"blank, DEL and high bytes stay", " \x7F\x80\xA0\xFF", " \x7F\x80\xA0\xFF"},
      {"32,000 characters", long_text,
       std::string(16000, 'A') + "  " + std::string(15998, 'B')},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    std::string cleaned = text::one_line(c.in);
    EXPECT_EQ(cleaned, c.out) << c.name;
    // The size check holds for every case: no byte is dropped or added, which is why CRLF gives
    // two blanks and not one.
    EXPECT_EQ(cleaned.size(), c.in.size()) << c.name;
  }
}

TEST(FromUtf8Test, PathsAreShownInWindows1252) {
  const struct Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"ASCII", "/tmp/contest.160", "/tmp/contest.160"},
      {"accents", "Donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9 2026.160",
       "Donn\xE9" "es/\xE9t\xE9 2026.160"},
      {"euro and oe of the 0x80 row", "\xE2\x82\xAC \xC5\x93", "\x80 \x9C"},
      {"outside the code page", "\xE4\xB8\xAD/\xF0\x9F\x93\xBB", "?/?"},
      {"lone Latin-1 byte", "\xE9t\xE9", "?t?"},
      {"cut sequence at the end", "a\xC3", "a?"},
      {"overlong slash", "\xC0\xAF", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::from_utf8(c.utf8), c.cp1252) << c.name;
}

TEST(Windows1252Test, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    char32_t u = text::to_unicode(c);
    // A byte that maps to U+FFFD has no character to go back from, so only the other bytes must
    // round-trip.
    if (u == 0xFFFD) continue;  // the five unused bytes
    EXPECT_EQ(text::from_unicode(u), c) << b;
  }
  EXPECT_EQ(text::to_unicode('\x80'), U'\u20AC');
  EXPECT_EQ(text::from_unicode(U'\u4E2D'), '?');
}

}  // namespace
