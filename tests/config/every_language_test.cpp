// Every text of the language files, in each language but French, is that language's own:
// a key missing from a file shows the French text, and a text copied from French or English
// and never translated reads the same as they do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/language.h"
#include "config/language_keys.h"
#include "language_fixture.h"
#include "session/work_file.h"
#include "support/shared_words.h"

namespace {

// Every text a language file gives, by section and key, as UTF-8.
std::map<std::string, std::string> texts_of(int langue) {
  ProgramFolder folder;
  folder.s.station.langue = langue;
  EXPECT_TRUE(Charge_langue(folder.s, folder.view));
  const LanguageTexts& t = folder.s.textes;
  std::map<std::string, std::string> out;
  auto keep = [&](std::string_view section, std::string_view key, const std::string& text) {
    out[std::string(section) + "/" + std::string(key)] = utf8_of(text, t.code_page);
  };
  for (const auto& [key, text] : t.Form2) keep(kForm2Section, key, text);
  for (const auto& [key, text] : t.Form1) keep(kForm1Section, key, text);
  keep(kFormMailSection, kFormMailKey, t.Form_mail_caption);
  for (const MessageKey& m : kTextesKeys) keep(kTextesSection, m.key, t.*m.field);
  for (const ProgramText& p : kProgramTexts) keep(p.section, p.key, t.text(p.id));
  return out;
}

TEST(EveryLanguage, EachTextIsTranslated) {
  const std::map<std::string, std::string> french = texts_of(1);
  const std::map<std::string, std::string> english = texts_of(2);
  ASSERT_GE(french.size(), kProgramTexts.size() + kForm1Keys.size() + kForm2Keys.size());
  const struct Language {
    int code;
    const char* name;
  } languages[] = {{2, "English"}, {3, "German"}, {4, "Dutch"}, {5, "Hungarian"}};
  for (const Language& l : languages) {
    const std::map<std::string, std::string> texts = texts_of(l.code);
    for (const auto& [key, text] : texts) {
      if (text.empty() || only_shared_words(text)) continue;
      EXPECT_NE(text, french.at(key)) << l.name << " " << key << " is French";
      if (l.code != 2) {
        EXPECT_NE(text, english.at(key)) << l.name << " " << key << " is English";
      }
      EXPECT_NE(text, "?") << l.name << " " << key << " is missing";
    }
  }
}

// A file the program cannot write is reported in the interface language, in the letters of
// its language file; the system's own reason stays as the system gives it.
TEST(EveryLanguage, AFileErrorIsWordedInTheInterfaceLanguage) {
  const struct Case {
    int langue;
    const char* before_path;
    const char* after_path;
  } cases[] = {
      {1, "Erreur d'entr\u00e9e-sortie 2 : impossible de cr\u00e9er ", ""},
      {3, "E/A-Fehler 2: ", " kann nicht angelegt werden"},
      {5, "I/O-hiba 2: a(z) ", " nem hozhat\u00f3 l\u00e9tre"},
  };
  for (const Case& c : cases) {
    ProgramFolder folder;
    folder.s.station.langue = c.langue;
    ASSERT_TRUE(Charge_langue(folder.s, folder.view));
    const std::string path = folder.dir.file("nowhere/log.160");
    folder.s.log.Modifie = true;
    EXPECT_FALSE(Sauve_fichier(folder.s, folder.view, path));
    ASSERT_EQ(folder.view.errors.size(), 1u) << c.langue;
    EXPECT_EQ(utf8_of(folder.view.errors[0], folder.s.textes.code_page),
              c.before_path + path + c.after_path + " (No such file or directory)");
  }
}

// The words of the test's own judgement.
TEST(EveryLanguage, SharedWordsAreNamesNumbersAndWordsSpelledAlike) {
  const struct Case {
    const char* text;
    bool shared;
  } cases[] = {
      {"DXCC", true},
      {"Smtp", true},
      {"E&xport", true},  // the shortcut mark is no letter
      {"&Fichier", false},
      {"Radio (rigctld)", true},
      {"F6ABC 160z F1-F8 599", true},
      {"Version V 2.9", true},
      {"", true},
      {"Club n\xC2\xB0", false},
      {"Adresse invalide", false},
      {"Messages", true},
      {"Pi\xC3\xA8" "ce jointe", false},
  };
  for (const Case& c : cases) EXPECT_EQ(only_shared_words(c.text), c.shared) << c.text;
}

}  // namespace
