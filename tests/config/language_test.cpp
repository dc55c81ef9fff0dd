/*
 * Checks the shipped language files against the program's key tables, and then how they load into
 * a Session. The first tests read the raw files in kFiles, one for each language code from 1 to 5.
 * They check the bytes, the CRLF line ends, the exact set of sections and keys, and the French
 * texts against the built-in defaults. fill_in, code_page::to_unicode, language_file_name and
 * language_locale are then checked case by case. The ChargeLangueTest fixture is a ProgramFolder
 * holding a copy of the shipped files. It runs Charge_langue by code and checks the fallbacks
 * ("?", empty or French), the code page, choose_language, loading a work file, and
 * language_text_spans.
 */
#include <gtest/gtest.h>

#include <SimpleIni.h>

#include <filesystem>
#include <set>

#include "config/language.h"
#include "config/language_keys.h"
#include "config/settings.h"
#include "mail/smtp_security.h"
#include "config/language_fixture.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/code_page.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "shell/work_file_load.h"

namespace {

const char* const kFiles[] = {"FR_KOVA.ini", "EN_KOVA.ini", "DL_KOVA.ini", "PA_KOVA.ini",
                              "HA_KOVA.ini"};

// This points into the source data folder, not the temporary copy, so these tests judge the files
// as shipped.
std::string shipped(const std::string& name) {
  return ProgramFolder::shipped_languages() + "/" + name;
}

// The code page a shipped file declares (Windows-1252 unless it says otherwise).
int declared_code_page(const std::string& bytes) {
  CSimpleIniCaseA ini;
  ini.LoadData(bytes);
  // A file with no [Langue] CodePage key reads as kWestern.
  return static_cast<int>(ini.GetLongValue("Langue", "CodePage", code_page::kWestern));
}

// Turns a key table into a set, so the comparison below ignores order.
template <std::size_t N>
std::set<std::string> key_set(const std::array<LanguageKey, N>& keys) {
  std::set<std::string> out;
  for (const LanguageKey& k : keys) out.emplace(k.key);
  return out;
}

// The ifs are not exclusive. A section gets its table's keys plus every kProgramTexts key listed
// under it, and a section with no table gets only the latter.
std::set<std::string> expected_keys(const std::string& section) {
  std::set<std::string> out;
  if (section == kForm2Section) out = key_set(kForm2Keys);
  if (section == kForm1Section) out = key_set(kForm1Keys);
  if (section == kFormMailSection) out = key_set(kFormMailKeys);
  if (section == kTextesSection)
    for (const MessageKey& m : kTextesKeys) out.emplace(m.key);
  for (const ProgramText& p : kProgramTexts)
    if (p.section == section) out.emplace(p.key);
  return out;
}

// The sections of the language files.
std::set<std::string> expected_sections() {
  // The four table sections, plus every section that kProgramTexts names.
  std::set<std::string> out{std::string(kForm2Section), std::string(kForm1Section),
                            std::string(kFormMailSection), std::string(kTextesSection)};
  for (const ProgramText& p : kProgramTexts) out.emplace(p.section);
  return out;
}

TEST(LanguageFiles, AreInTheirCodePageWithCrLf) {
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    std::string bytes = read_file(shipped(name));
    ASSERT_FALSE(bytes.empty());
    // The file must end with a line break.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const int page = declared_code_page(bytes);
    ASSERT_TRUE(code_page::known(page));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(bytes[i]);
      // to_unicode gives U+FFFD for a byte the page does not define, as 0x81 in page 1250 does in
      // the CodePage test below.
      ASSERT_NE(code_page::to_unicode(bytes[i], page), U'\xFFFD') << "byte " << i;
      // Tabs and every other byte below 0x20 are refused, except CR and LF.
      ASSERT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << "control byte at " << i;
      if (b == '\n') {
        // Every LF has a CR just before it, and every CR has an LF just after it, so the whole
        // file is CRLF.
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      }
      if (b == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
      }
      // An accented letter written as UTF-8 would read as two letters ("\xC3\xA9").
      if (b == 0xC3 || b == 0xC5) {
        // A byte 0xC3 or 0xC5 on its own is allowed. It fails only when the next byte has the form
        // 10xxxxxx.
        bool continuation =
            i + 1 < bytes.size() && (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80;
        ASSERT_FALSE(continuation) << "UTF-8 sequence at " << i;
      }
    }
  }
}

TEST(LanguageFiles, HoldExactlyTheProgramsKeysWithTexts) {
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    // Case-sensitive reading, so that a key spelled differently from the tables shows.
    CSimpleIniCaseA ini;
    // LoadData returns a negative SI_Error on failure.
    ASSERT_GE(ini.LoadData(read_file(shipped(name))), 0);
    CSimpleIniCaseA::TNamesDepend sections;
    ini.GetAllSections(sections);
    std::set<std::string> section_names;
    for (const auto& sec : sections) section_names.emplace(sec.pItem);
    section_names.erase("Langue");  // its code page, where it is not Windows-1252
    // Sections must match exactly, with none extra and none missing, once Langue is set aside.
    EXPECT_EQ(section_names, expected_sections());
    for (const std::string& section : section_names) {
      CSimpleIniCaseA::TNamesDepend keys;
      ini.GetAllKeys(section.c_str(), keys);
      std::set<std::string> found;
      for (const auto& k : keys) {
        found.emplace(k.pItem);
        std::string value = ini.GetValue(section.c_str(), k.pItem, "");
        // Every value must be non-blank after trimming, and must not be "?", the text shown for a
        // missing key.
        EXPECT_FALSE(text::trim(value).empty()) << section << "/" << k.pItem;
        EXPECT_NE(value, "?") << section << "/" << k.pItem;
      }
      EXPECT_EQ(found, expected_keys(section)) << section;
    }
    // The banner of real-time entry is the same text whether it comes from label3.Caption
    // (after a language is applied) or from Msg_Reel (after a mode switch).
    EXPECT_STREQ(ini.GetValue("Form1", "label3.Caption", ""), ini.GetValue("TEXTES", "Msg_Reel", ""));
    // The real-time and deferred banners must differ, or switching mode would show no change.
    EXPECT_STRNE(ini.GetValue("TEXTES", "Msg_Reel", ""), ini.GetValue("TEXTES", "Msg_differe", ""));
  }
}

TEST(LanguageFiles, FrenchFileCarriesTheWindowsOwnTexts) {
  CSimpleIniCaseA ini;
  ASSERT_GE(ini.LoadData(read_file(shipped("FR_KOVA.ini"))), 0);
  auto check = [&ini](const char* section, const auto& keys) {
    for (const LanguageKey& k : keys) {
      // A key with no built-in text has nothing to compare.
      if (k.builtin.empty()) continue;
      // A profile file cannot keep blanks at the end of a value.
      EXPECT_EQ(ini.GetValue(section, std::string(k.key).c_str(), "?"), text::trim(k.builtin))
          << section << "/" << k.key;
    }
  };
  check("Form2", kForm2Keys);
  check("Form1", kForm1Keys);
  check("Form_mail", kFormMailKeys);
  // A message that falls back to the program's French text reads the same in the file.
  int builtin = 0;
  for (const MessageKey& m : kTextesKeys) {
    // When m.missing is "?", the message has no French fallback. The others must match the file,
    // and at least four such messages are expected.
    if (m.missing == "?") continue;
    ++builtin;
    EXPECT_EQ(ini.GetValue("TEXTES", std::string(m.key).c_str(), "?"), m.missing) << m.key;
  }
  EXPECT_GE(builtin, 4);
  // Every other text, its line breaks written \n and \r.
  for (const ProgramText& p : kProgramTexts) {
    std::string written;
    for (char c : p.french) written += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    EXPECT_EQ(ini.GetValue(std::string(p.section).c_str(), std::string(p.key).c_str(), "?"),
              written)
        << p.section << "/" << p.key;
  }
}

// Each %n takes values[n-1] in a single pass, so a value holding "%2" stays as is. A %n with no
// value is kept, and so is a lone "%".
TEST(FillIn, PutsEachValueOnceInItsPlace) {
  const struct Case {
    const char* text;
    std::vector<std::string> values;
    const char* filled;
  } cases[] = {
      {"%1 : %2", {"a", "b"}, "a : b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 holds %2", {"%2", "x"}, "%2 holds x"},  // a value is not filled in again
      {"100%", {}, "100%"},
      {"%3 missing", {"a"}, "%3 missing"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fill_in(c.text, c.values), c.filled) << c.text;
}

// The same byte reads differently by page: 0xF5 is U+0151 in 1250 and U+00F5 in 1252. Here 437
// gives the same result as 1252 for that byte, and ASCII bytes are the same in every page.
TEST(CodePage, HighBytesByCodePage) {
  const struct Case {
    unsigned char byte;
    int page;
    char32_t expected;
  } cases[] = {
      {0xF5, 1250, U'\u0151'}, {0xFB, 1250, U'\u0171'}, {0xD5, 1250, U'\u0150'},
      {0xDB, 1250, U'\u0170'}, {0xE9, 1250, U'\u00E9'}, {0x8A, 1250, U'\u0160'},
      {0x81, 1250, U'\xFFFD'}, {0xF5, 1252, U'\u00F5'}, {0xFB, 1252, U'\u00FB'},
      {0x80, 1252, U'\u20AC'}, {'A', 1250, U'A'},       {0xF5, 437, U'\u00F5'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code_page::to_unicode(static_cast<char>(c.byte), c.page), c.expected)
        << std::hex << int(c.byte) << " in " << std::dec << c.page;
  }
}

// Every code outside 2 to 5, including 0 and negative codes, gives the French file.
TEST(LanguageFileName, ByCode) {
  const struct Case {
    int code;
    const char* file;
  } cases[] = {{0, "FR_KOVA.ini"}, {1, "FR_KOVA.ini"}, {2, "EN_KOVA.ini"}, {3, "DL_KOVA.ini"},
               {4, "PA_KOVA.ini"}, {5, "HA_KOVA.ini"}, {6, "FR_KOVA.ini"}, {-1, "FR_KOVA.ini"}};
  for (const Case& c : cases) EXPECT_EQ(language_file_name(c.code), c.file) << c.code;
}

TEST(LanguageLocale, ByCode) {
  const struct Case {
    int code;
    const char* locale;
  } cases[] = {{0, "fr"}, {1, "fr"}, {2, "en"}, {3, "de"}, {4, "nl"}, {5, "hu"}, {9, "fr"}};
  for (const Case& c : cases) EXPECT_EQ(language_locale(c.code), c.locale) << c.code;
}

// ProgramFolder comes first, so s and view exist before the test runs. at() throws on a missing
// key, so a test can never add a key by reading it.
struct ChargeLangueTest : ProgramFolder, ::testing::Test {
  const std::string& form2(const char* key) { return s.textes.Form2.at(key); }
  const std::string& form1(const char* key) { return s.textes.Form1.at(key); }
};

// Codes 0 and 1 keep their value. Codes outside 0 to 5, such as 7 and -3, are stored as 1, and all
// of these load French.
TEST_F(ChargeLangueTest, AppliesTheFileOfEachCode) {
  const struct Case {
    int code;
    int code_after;
    const char* nom;  // Label_nom.caption
    const char* mail;
    const char* suppression;
  } cases[] = {
      {0, 0, "Nom", "ENVOI CR", "Voulez-vous vraiment supprimer ce QSO ?"},
      {1, 1, "Nom", "ENVOI CR", "Voulez-vous vraiment supprimer ce QSO ?"},
      {2, 2, "Last name", "SEND LOG", "Do you really want to delete this QSO?"},
      {3, 3, "Nachname", "LOG SENDEN", "Dieses QSO wirklich l\xF6schen?"},
      {4, 4, "Achternaam", "LOG VERSTUREN", "Wilt u dit QSO echt verwijderen?"},
      {5, 5, "Vezet\xE9kn\xE9v", "NAPL\xD3 K\xDCLD\xC9SE", "Biztosan t\xF6rli ezt a QSO-t?"},
      {7, 1, "Nom", "ENVOI CR", "Voulez-vous vraiment supprimer ce QSO ?"},
      {-3, 1, "Nom", "ENVOI CR", "Voulez-vous vraiment supprimer ce QSO ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    s.station.langue = c.code;
    // Label3 is set to "old", so the check below proves that Charge_langue rewrites it.
    s.display.Label3 = "old";
    // The change count is read before the load, to prove the view was told about the new texts.
    int changes = view.state_changes;
    ASSERT_TRUE(Charge_langue(s, view));
    EXPECT_EQ(s.station.langue, c.code_after);
    EXPECT_EQ(form2("Label_nom.caption"), c.nom);
    EXPECT_EQ(s.textes.Form_mail_caption, c.mail);
    EXPECT_EQ(s.textes.Msg_suppression, c.suppression);
    // The maps are full even when texts come from defaults: one entry per table key.
    EXPECT_EQ(s.textes.Form2.size(), kForm2Keys.size());
    EXPECT_EQ(s.textes.Form1.size(), kForm1Keys.size());
    EXPECT_EQ(s.display.Label3, form1("label3.Caption"));
    EXPECT_GT(view.state_changes, changes);
  }
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(ChargeLangueTest, MissingKeysShowQuestionMarkAndLabel5StaysEmpty) {
  // Sections and keys in another case still match; the missing ones take their defaults.
  write_file(s.files.Dossier_langues + "/EN_KOVA.ini",
             "[form2]\r\ntitre.caption=KOVA TEST\r\n"
             "[FORM1]\r\nLABEL3.CAPTION=Live\r\n"
             "[textes]\r\nmsg_reel=Live\r\nDrive2=Fixed\r\n");
  s.station.langue = 2;
  ASSERT_TRUE(Charge_langue(s, view));
  EXPECT_EQ(form2("Titre.Caption"), "KOVA TEST");
  // Label5 defaults to an empty text. Every other missing Form2 and Form1 key shows "?".
  EXPECT_EQ(form2("Label5.Caption"), "");
  EXPECT_EQ(form2("Label3.Caption"), "?");
  EXPECT_EQ(form2("PAnel2.Caption"), "?");
  EXPECT_EQ(form1("label3.Caption"), "Live");
  EXPECT_EQ(form1("Utilisation1.Caption"), "?");
  EXPECT_EQ(s.display.Label3, "Live");
  EXPECT_EQ(s.textes.Form_mail_caption, "?");
  EXPECT_EQ(s.textes.Msg_Reel, "Live");
  EXPECT_EQ(s.textes.Drive2, "Fixed");
  EXPECT_EQ(s.textes.Msg_suppression, "?");
  EXPECT_EQ(s.textes.Drive4, "?");
  // Some TEXTES messages, like this one and the login message, fall back to French, not "?".
  EXPECT_EQ(s.textes.Msg_qso_absents,
            "QSO sans date ou heure lisible : absents des fichiers TXT, ADI et LOG");
  EXPECT_EQ(s.textes.Msg_mot_de_passe_en_clair, kLoginInClear);
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(ChargeLangueTest, MissingFileGivesEveryDefaultWithoutError) {
  // Without the file, Charge_langue still succeeds and reports nothing, and every text takes its
  // default.
  std::filesystem::remove(s.files.Dossier_langues + "/PA_KOVA.ini");
  s.station.langue = 4;
  ASSERT_TRUE(Charge_langue(s, view));
  for (const LanguageKey& k : kForm2Keys)
    EXPECT_EQ(form2(std::string(k.key).c_str()), k.key == kLabel5Key ? "" : "?") << k.key;
  for (const LanguageKey& k : kForm1Keys) EXPECT_EQ(form1(std::string(k.key).c_str()), "?");
  for (const MessageKey& m : kTextesKeys) EXPECT_EQ(s.textes.*m.field, m.missing) << m.key;
  EXPECT_EQ(s.textes.Msg_mot_de_passe_en_clair, kLoginInClear) << "French, not \"?\"";
  EXPECT_EQ(s.textes.Msg_qso_sans_date, "Ces QSO n'ont pas de date ou d'heure lisible :");
  EXPECT_EQ(s.textes.Form_mail_caption, "?");
  EXPECT_EQ(s.display.Label3, "?");
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(ChargeLangueTest, MissingFolderIsReportedAndChangesNothing) {
  s.station.langue = 2;
  ASSERT_TRUE(Charge_langue(s, view));
  // A snapshot of the English texts, to show that the failed load below leaves them untouched.
  const LanguageTexts before = s.textes;
  std::filesystem::remove_all(s.files.Dossier_langues);

  s.station.langue = 3;
  s.display.Label3 = "Saisie en temps diff\xE9r\xE9";
  // A missing folder makes it fail, with one error that names the folder.
  EXPECT_FALSE(Charge_langue(s, view));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(s.files.Dossier_langues), std::string::npos);
  EXPECT_EQ(s.textes.Form2, before.Form2);
  EXPECT_EQ(s.textes.Form1, before.Form1);
  EXPECT_EQ(s.textes.Msg_Reel, before.Msg_Reel);
  EXPECT_EQ(s.display.Label3, "Saisie en temps diff\xE9r\xE9");
}

TEST_F(ChargeLangueTest, FlagClickSwitchesAndReachesTheNextSettingsSave) {
  s.station.langue = 1;
  ASSERT_TRUE(Charge_langue(s, view));
  s.log.Temps_reel = false;  // the indicator takes label3.Caption whichever mode is on
  s.display.Label3 = "Saisie en temps diff\xE9r\xE9";

  // choose_language stores the code and loads its texts. Label3 takes the German real-time banner
  // even though the deferred mode is on.
  ASSERT_TRUE(choose_language(s, view, 3));
  EXPECT_EQ(s.station.langue, 3);
  EXPECT_EQ(form2("Titre.Caption"), "KOVA 160z WETTBEWERB");
  EXPECT_EQ(form1("Quitter1.Caption"), "&Beenden");
  EXPECT_EQ(s.textes.Msg_differe, "Nachtr\xE4gliche Eingabe");
  EXPECT_EQ(s.display.Label3, "Echtzeit-Eingabe");

  // The new code reaches the settings file as its own CRLF line, "Lg=3".
  Ecrit_config(s);
  EXPECT_NE(read_file(s.files.Dossier_programme + "KOVA_160.ini").find("\r\nLg=3\r\n"),
            std::string::npos);
}

TEST_F(ChargeLangueTest, LoadingAWorkFileAppliesItsLanguage) {
  // A work file saved under the English interface.
  reset_log(s);
  s.station.indicatif = "F6ABC";
  s.station.langue = 2;
  Nomme_fichier(s.files, dir.file("english.160"));
  // The work file is written while the code is 2, so it records English before the settings are
  // set back to French.
  write_file(s.files.Chemin_fichier, work_file_text(s));

  // The settings say French.
  s.station.langue = 1;
  ASSERT_TRUE(Charge_langue(s, view));
  ASSERT_EQ(form2("Label_nom.caption"), "Nom");

  // Loading the file applies its language over the settings. The texts reload, and the load
  // message itself is in English.
  load_work_file(s, view, s.files.Chemin_fichier);
  EXPECT_EQ(view.errors, std::vector<std::string>{});
  EXPECT_EQ(s.station.langue, 2);
  EXPECT_EQ(form2("Label_nom.caption"), "Last name");
  EXPECT_EQ(s.textes.Msg_nom_fichier, "File loaded");
  EXPECT_EQ(s.display.Label3, "Real-time entry");
}

}  // namespace

namespace {

// Decodes one code point per byte, which is right for the single-byte pages these files use.
std::u32string read_in(const std::string& bytes, int page) {
  std::u32string out;
  for (char c : bytes) out.push_back(code_page::to_unicode(c, page));
  return out;
}

TEST_F(ChargeLangueTest, EachLanguageIsReadInTheCodePageOfItsFile) {
  const struct Case {
    int langue;
    int page;
    const char* key;
    std::u32string text;
  } cases[] = {
      {1, 1252, "SpeedButton_fichier_charger.Hint", U"Charger une fichier existant"},
      {5, 1250, "SpeedButton_fichier_charger.Hint", U"Megl\u00e9v\u0151 f\u00e1jl bet\u00f6lt\u00e9se"},
      {5, 1250, "Label_nom.caption", U"Vezet\u00e9kn\u00e9v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    s.station.langue = c.langue;
    ASSERT_TRUE(Charge_langue(s, view));
    // The code page comes from the loaded file: 1252 for French, 1250 for Hungarian.
    EXPECT_EQ(s.textes.code_page, c.page);
    EXPECT_EQ(read_in(form2(c.key), s.textes.code_page), c.text);
  }
  // The mode banner too: "Valós idejű bevitel".
  EXPECT_EQ(read_in(s.textes.Msg_Reel, s.textes.code_page), U"Val\u00f3s idej\u0171 bevitel");
}

// Why no password goes without encryption, in each language, naming the encrypted choices
// as the mail window does.
TEST_F(ChargeLangueTest, EachLanguageSaysWhyNoPasswordGoesInClear) {
  const struct Case {
    int langue;
    std::u32string word;
  } cases[] = {
      {1, U"chiffrement"},
      {2, U"encryption"},
      {3, U"unverschl\u00fcsselt"},
      {4, U"versleuteling"},
      {5, U"titkos\u00edt\u00e1s n\u00e9lk\u00fcl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langue);
    s.station.langue = c.langue;
    ASSERT_TRUE(Charge_langue(s, view));
    const std::string& why = s.textes.Msg_mot_de_passe_en_clair;
    EXPECT_NE(read_in(why, s.textes.code_page).find(c.word), std::u32string::npos);
    for (SmtpSecurity encrypted : {SmtpSecurity::StartTls, SmtpSecurity::Tls})
      EXPECT_NE(why.find(security_label(encrypted)), std::string::npos) << why;
    const std::vector<TextSpan> parts = language_text_spans(s.textes, why);
    // The whole message is one language span from 0 to its end, read in the file's own code page.
    ASSERT_EQ(parts.size(), 1u) << "read in its code page";
    EXPECT_EQ(parts[0].start, 0u);
    EXPECT_EQ(parts[0].length, why.size());
  }
}

}  // namespace

namespace {

TEST_F(ChargeLangueTest, ProgramTextsTakeTheFileOrFallBackToFrench) {
  // The \\n\\r written in the file comes back as real line breaks, and %2 can come before %1.
  write_file(s.files.Dossier_langues + "/EN_KOVA.ini",
             "[form_mail]\r\nbutton_envoi.caption=Send\r\n"
             "[TEXTES]\r\nMsg_historique_lu=%2 files, %1 calls\r\n"
             "Msg_mail_echec=Not sent.\\n\\rTry again.\r\n");
  s.station.langue = 2;
  ASSERT_TRUE(Charge_langue(s, view));
  const struct Case {
    Txt which;
    std::vector<std::string> values;
    std::string shown;
  } cases[] = {
      {Txt::MailSend, {}, "Send"},
      {Txt::MsgHistoryRead, {"12", "3"}, "3 files, 12 calls"},
      {Txt::MsgMailFailed, {}, "Not sent.\n\rTry again."},
      // Missing from the file: the French text, never "?".
      {Txt::MailStop, {}, "Interrompre"},
      {Txt::MsgHistoryFilled, {"F6ABC"}, "F6ABC : nom, club et num\xE9ro repris de l'historique"},
  };
  for (const Case& c : cases) EXPECT_EQ(s.textes.text(c.which, c.values), c.shown);
}

TEST_F(ChargeLangueTest, ShownTextsTellTheirLanguageParts) {
  s.station.langue = 5;
  ASSERT_TRUE(Charge_langue(s, view));
  const std::string loaded = s.textes.Msg_nom_fichier;
  const std::string absent = s.textes.Msg_qso_absents;
  // Sixteen blanks of indent between the file name line and the count.
  const std::string indent(16, ' ');
  const std::string shorter = s.textes.Msg_maj_liste_courte;
  // A fixed French report prefix. Only the text placed after it counts as language.
  const std::string report = " Mise \xE0 jour de KOVA_CLUBS.txt: \xE9" "chec (";
  // MsgHistoryFilled starts with its %1, so dropping two bytes leaves the words that follow the
  // value.
  const std::string filled_words = s.textes.text(Txt::MsgHistoryFilled).substr(2);
  const struct Case {
    std::string shown;
    std::vector<TextSpan> language_parts;
  } cases[] = {
      {s.textes.Msg_suppression, {{0, s.textes.Msg_suppression.size()}}},
      {loaded + ": \xD5RS\xC9G.160", {{0, loaded.size()}}},
      {"F\xD5" "CALL", {}},
      {"", {}},
      // A message after the file names and a number, then a question with numbers.
      {"F6XXX.ADI\n\r" + indent + "2 " + absent, {{11 + indent.size() + 2, absent.size()}}},
      {s.textes.Msg_qso_sans_date + " 2, 5\n\n" + s.textes.Msg_export_sans_eux,
       {{0, s.textes.Msg_qso_sans_date.size()},
        {s.textes.Msg_qso_sans_date.size() + 7, s.textes.Msg_export_sans_eux.size()}}},
      // A reason within the update report, and the club after the message.
      {report + shorter + " 2 / 30)", {{report.size(), shorter.size()}}},
      {s.textes.Msg_club_absent + " \xC9TOILE", {{0, s.textes.Msg_club_absent.size()}}},
      // A text with a value put in: its own words around the value.
      {s.textes.text(Txt::MsgHistoryFilled, {"HA5\xC9X"}), {{5, filled_words.size()}}},
  };
  // In the file-name case, the span starts at 11 + 16 + 2 = 29: "F6XXX.ADI" and "\n\r" make 11
  // bytes, then come the indent and "2 ". In the two-message case, " 2, 5\n\n" adds 7 bytes. The
  // call "HA5\xC9X" is 5 bytes, so the filled words start at 5. A call like "F\xD5CALL" yields no
  // span.
  for (const Case& c : cases)
    EXPECT_EQ(language_text_spans(s.textes, c.shown), c.language_parts) << c.shown;
}

}  // namespace
