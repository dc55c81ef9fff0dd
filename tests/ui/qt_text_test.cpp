/*
 * Tests the conversions between Qt's Unicode strings and the core's byte strings: fromQt for typed
 * or pasted text, toQt for shown text, interfaceText for texts from a language file, the path pair
 * that keeps the system's bytes, and keyFromQt for a single key.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "session/session.h"
#include "ui/qt_text.h"

namespace {

using namespace std::string_literals;

TEST(QtTextEdge, TypedOrPastedTextReachesTheCoreAsOneWindows1252Line) {
  // 16000 + 2 + 15998 = 32000 characters; each of CR and LF becomes a space, so the core text
  // keeps that length.
  const QString long_text = QString(16000, 'A') + "\r\n" + QString(15998, 'B');
  const struct Case {
    const char* name;
    QString typed;
    std::string core;
  } cases[] = {
      {"LF", QString::fromUtf8("LÉGER\nSECOND"), "L\xC9GER SECOND"},
      {"CR", QString::fromUtf8("HANS\rMÜLLER"), "HANS M\xDCLLER"},
      {"CRLF", "A\r\nB", "A  B"},
      {"TAB", "A\tB", "A B"},
      {"ESC", QString("A") + QChar(0x1B) + "[2JB", "A [2JB"},
      {"NUL", QString("A") + QChar(0) + "B", "A B"},
      {"32,000 characters", long_text, std::string(16000, 'A') + "  " + std::string(15998, 'B')},
      {"outside Windows-1252", QString::fromUtf8("中 📻 €œ"), "? ? \x80\x9C"},
  };
  for (const Case& c : cases) EXPECT_EQ(fromQt(c.typed), c.core) << c.name;
}

TEST(QtTextEdge, ShownTextRoundTripsEveryUsedByte) {
  for (int b = 0; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    // Bytes below 32 are cleaned on the way, and a byte shown as U+FFFD has no character in the
    // code page; neither can come back as it was.
    if (b < 32 || toQt(byte) == QChar(0xFFFD)) continue;  // cleaned, or unused in the code page
    EXPECT_EQ(fromQt(toQt(byte)), byte) << b;
  }
  EXPECT_EQ(toQt("\x80\xE9"), QString::fromUtf8("€é"));
}

// Texts of a Central European language file within a shown text read in its code page,
// wherever they stand; the program's own words and the names around them in Windows-1252.
TEST(QtTextEdge, LanguageTextsAnywhereInAShownTextTakeTheirCodePage) {
  LanguageTexts hungarian;
  hungarian.code_page = 1250;
  hungarian.Msg_maj_liste_courte = "r\xF6videbb az el\xF5z\xF5n\xE9l:";  // rövidebb az előzőnél:
  hungarian.Msg_club_absent = "megtartjuk:";
  const std::string report =
      " Mise \xE0 jour: \xE9" "chec (" + hungarian.Msg_maj_liste_courte + " 2 / 30)";
  // The French words around the message decode as Windows-1252, while the message taken from the
  // language file decodes in its code page 1250.
  EXPECT_EQ(interfaceText(hungarian, report),
            QString::fromUtf8(" Mise à jour: échec (rövidebb az előzőnél: 2 / 30)"));
  EXPECT_EQ(interfaceText(hungarian, hungarian.Msg_club_absent + " \xD5RS\xC9G"),
            QString::fromUtf8("megtartjuk: ÕRSÉG"));
}

TEST(QtTextEdge, PathsKeepTheSystemsBytes) {
  const struct Case {
    const char* name;
    QString shown;
    std::string bytes;
  } cases[] = {
      {"accents", QString::fromUtf8("/tmp/Données/été 2026.160"),
       "/tmp/Donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9 2026.160"},
      {"outside Windows-1252", QString::fromUtf8("/tmp/中/log.160"), "/tmp/\xE4\xB8\xAD/log.160"},
      {"ASCII", "/tmp/contest.160", "/tmp/contest.160"},
  };
  for (const Case& c : cases) {
    // Paths keep the system's bytes in both directions instead of going through Windows-1252.
    EXPECT_EQ(pathFromQt(c.shown), c.bytes) << c.name;
    EXPECT_EQ(pathToQt(c.bytes), c.shown) << c.name;
  }
  // A newline in a path still becomes a space, as in other text.
  EXPECT_EQ(pathFromQt("/tmp/a\nb.160"), "/tmp/a b.160");
}

TEST(QtTextEdge, KeysKeepTheirControlCharacter) {
  EXPECT_EQ(keyFromQt(QChar(8)), '\b');
  EXPECT_EQ(keyFromQt(QChar(0x1B)), '\x1B');
  EXPECT_EQ(keyFromQt(QChar(0xE9)), '\xE9');
  // A character outside the code page becomes '?', while backspace and Escape pass through
  // unchanged.
  EXPECT_EQ(keyFromQt(QChar(0x4E2D)), '?');
}

}  // namespace
