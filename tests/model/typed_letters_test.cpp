/*
 * Tests how typed Unicode letters reach Windows-1252. letter_1252 reports whether the code page
 * holds a character exactly, holds a nearest letter for it, or holds nothing. take_typed_text
 * builds on it with a TypedLetters record that is shared across calls: it keeps the written
 * letters, gives a notice, and refuses a character that has no letter at all. shown_name and
 * shown_unicode carry a UTF-8 file name through a Windows-1252 text and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/nearest_letter.h"
#include "session/session.h"
#include "model/text_util.h"
#include "model/typed_letters.h"

namespace {

// The letters of the five interface languages, small and capital.
const char32_t* const kLanguageLetters[] = {
    U"a\u00E0\u00E2\u00E6\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u0153\u00F9\u00FB"
    U"\u00FC\u00FF\u00C0\u00C2\u00C6\u00C7\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF\u00D4\u0152"
    U"\u00D9\u00DB\u00DC\u0178",                                              // French
    U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",                  // English
    U"\u00E4\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC\u1E9E",                     // German
    U"\u00E9\u00EB\u00EF\u00F6\u00FC\u00E8\u0133\u0132\u00C9\u00CB\u00CF",   // Dutch
    U"\u00E1\u00E9\u00ED\u00F3\u00F6\u0151\u00FA\u00FC\u0171"
    U"\u00C1\u00C9\u00CD\u00D3\u00D6\u0150\u00DA\u00DC\u0170",               // Hungarian
};

// Accepts the ASCII letters, seven single bytes between 0x8A and 0x9F, and every byte from 0xC0 up
// except 0xD7 and 0xF7.
bool is_letter_1252(char b) {
  const auto c = static_cast<unsigned char>(b);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x8A || c == 0x8C ||
         c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

TEST(NearestLetterTest, EveryLetterOfTheFiveLanguagesComesBackAsTypedOrAsALetter) {
  for (const char32_t* letters : kLanguageLetters) {
    for (const char32_t* p = letters; *p; ++p) {
      SCOPED_TRACE(static_cast<unsigned>(*p));
      const text::Letter1252 l = text::letter_1252(*p);
      // None would mean the letter could not be written at all, so each listed letter must have at
      // least a nearest one.
      ASSERT_NE(l.fit, text::LetterFit::None);
      EXPECT_TRUE(is_letter_1252(l.byte));
      // Only an exact fit must map back to the same character. A nearest fit is written as another
      // letter; for example, U+0150 is written as 0xD6.
      if (l.fit == text::LetterFit::Exact) {
        EXPECT_EQ(text::to_unicode(l.byte), *p);
      }
      // from_unicode must not lose these letters either, nearest fits included.
      EXPECT_NE(text::from_unicode(*p), '?');
    }
  }
}

TEST(NearestLetterTest, LettersTheCodePageLacksTakeTheirNearestOne) {
  const struct Case {
    char32_t typed;
    char written;
  } cases[] = {
      {U'\u0151', '\xF6'}, {U'\u0150', '\xD6'}, {U'\u0171', '\xFC'}, {U'\u0170', '\xDC'},
      {U'\u0142', 'l'},    {U'\u0141', 'L'},    {U'\u010D', 'c'},    {U'\u0159', 'r'},
      {U'\u015F', 's'},    {U'\u0219', 's'},    {U'\u011F', 'g'},    {U'\u017C', 'z'},
      {U'\u0105', 'a'},    {U'\u017F', 's'},
  };
  for (const Case& c : cases) {
    const text::Letter1252 l = text::letter_1252(c.typed);
    EXPECT_EQ(l.fit, text::LetterFit::Nearest) << static_cast<unsigned>(c.typed);
    EXPECT_EQ(l.byte, c.written) << static_cast<unsigned>(c.typed);
  }
  // Characters of scripts that the code page lacks have no nearest letter, and they report None.
  for (char32_t none : {U'\u0416', U'\u03A9', U'\u4E2D', U'\U0001F4FB'})
    EXPECT_EQ(text::letter_1252(none).fit, text::LetterFit::None) << static_cast<unsigned>(none);
}

TEST(TypedLettersTest, TheNearestLetterIsToldOnceAndALetterWithoutOneIsRefused) {
  LanguageTexts french;
  TypedLetters letters;
  // Both U+0150 letters are kept as the nearest letter 0xD6. The notice quotes the typed letter
  // and shows the written one between 0xAB and 0xBB.
  TypedText first = take_typed_text(letters, french, U"GY\u0150Z\u0150");
  EXPECT_EQ(first.kept, U"GY\u00D6Z\u00D6");
  EXPECT_FALSE(first.refused);
  EXPECT_NE(text::shown_unicode(first.notice).find(U"\u0150"), std::u32string::npos);
  EXPECT_NE(first.notice.find("\xAB \xD6 \xBB"), std::string::npos) << first.notice;

  // Because the same TypedLetters object is reused, the later substitution of U+0171 brings no
  // notice. A letter that the code page holds exactly is kept as typed.
  EXPECT_TRUE(take_typed_text(letters, french, U"\u0171").notice.empty());
  EXPECT_EQ(take_typed_text(letters, french, U"\u00E9").kept, U"\u00E9");

  // With no nearest letter the whole text is refused and nothing is kept. The notice names the
  // refused character.
  TypedText cyrillic = take_typed_text(letters, french, U"\u0416");
  EXPECT_TRUE(cyrillic.refused);
  EXPECT_TRUE(cyrillic.kept.empty());
  EXPECT_NE(text::shown_unicode(cyrillic.notice).find(U"\u0416"), std::u32string::npos);
}

TEST(ShownNameTest, NamesAreShownAsTheSystemSpellsThem) {
  const struct Case {
    const char* name;
    std::string utf8;
    std::u32string shown;
  } cases[] = {
      {"ASCII", "contest.160", U"contest.160"},
      {"Western accents", "\xC3\xA9t\xC3\xA9.160", U"\u00E9t\u00E9.160"},
      {"Hungarian", "gy\xC5\x91ri_napl\xC3\xB3.160", U"gy\u0151ri_napl\u00F3.160"},
      {"a letter ending in the closing byte", "\xC5\x8D.160", U"\u014D.160"},
      {"CJK", "\xE4\xB8\xAD.160", U"\u4E2D.160"},
      {"not UTF-8", "\xE9t\xE9", U"?t?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name is put inside a Windows-1252 text, so shown_unicode must read back the whole line.
    // Letters outside the code page, such as U+0151 and U+4E2D, must come back as well.
    const std::string shown = "Fichier : " + text::shown_name(c.utf8) + " (1)";
    EXPECT_EQ(text::shown_unicode(shown), U"Fichier : " + c.shown + U" (1)");
  }
  // Within Windows-1252 a name stays the plain text that the files and tests compare.
  EXPECT_EQ(text::shown_name("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");
}

}  // namespace
