/*
 * Tests how the settings file KOVA_160.ini in the user folder is written and read back:
 * Ecrit_config saves the session's language, window rectangles, grid layout, mail choices, last
 * work file and sound choice, and Lit_config reads them into a session. Most tests write with one
 * session and read with a new Run from next_run, which shares only the file locations, so the
 * value can only come back through the file. Lit_config loads the language texts before the
 * geometry, and a missing language folder stops it there. A missing, malformed, out-of-range or
 * oversize value reads as its key's default, and writing keeps keys it does not own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/language_fixture.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/settings.h"
#include "model/file_locations.h"
#include "model/io_error.h"

namespace {

struct SettingsTest : ProgramFolder, ::testing::Test {
  // The file both Ecrit_config and Lit_config use: the user folder, which ends in a separator,
  // plus the file name.
  std::string path() const { return s.files.Dossier_utilisateur + "KOVA_160.ini"; }

  // A session of a new run over the same program folder.
  struct Run {
    // Declared before s, which is built from it, so the clock exists first.
    FakeClock clock;
    Session s{clock};
    ScriptedView view;
  };
  std::unique_ptr<Run> next_run() const {
    auto run = std::make_unique<Run>();
    // Only the file locations are carried over; everything else in the new session starts at its
    // defaults.
    run->s.files = s.files;
    return run;
  }
};

TEST_F(SettingsTest, WrittenFileReadsBackTheSameLayoutAndLanguage) {
  // Language 5 is checked below through one caption from its language file.
  s.station.langue = 5;
  // A negative left edge is written and read back as it is.
  s.geometry.form_main = {-8, 12, 1280, 1000};
  s.geometry.form2 = {1, 2, 300, 400};
  s.geometry.form3 = {450, 251, 452, 253};
  s.geometry.form_mail = {7, 8, 900, 901};
  s.grid_layout.column_widths = {47, 60, 54, 140, 116, 51, 40, 32, 120, 16};
  s.grid_layout.font_size = 14;
  s.grid_layout.row_height = 28;
  Ecrit_config(s);

  auto run = next_run();
  Lit_config(run->s, run->view);
  EXPECT_TRUE(run->view.errors.empty());
  EXPECT_EQ(run->s.station.langue, 5);
  EXPECT_EQ(run->s.textes.Form2.at("Label_nom.caption"), "Vezet\xE9kn\xE9v");
  EXPECT_EQ(run->s.geometry.form_main, s.geometry.form_main);
  EXPECT_EQ(run->s.geometry.form2, s.geometry.form2);
  EXPECT_EQ(run->s.geometry.form3, s.geometry.form3);
  EXPECT_EQ(run->s.geometry.form_mail, s.geometry.form_mail);
  EXPECT_EQ(run->s.grid_layout.column_widths, s.grid_layout.column_widths);
  EXPECT_EQ(run->s.grid_layout.font_size, 14);
  EXPECT_EQ(run->s.grid_layout.row_height, 28);
}

// A server the operator typed comes back on the next run; a guess from the table does not
// (it is made again from the address); the login choices come back, never a password.
TEST_F(SettingsTest, TypedMailServerAndLoginChoicesComeBack) {
  // A typed server comes back in both the start form and the station; an untyped one comes back
  // empty in both.
  const struct Case {
    bool typed;
    const char* smtp;
    const char* port;
  } cases[] = {
      {true, "mail.own.example", "2525"},
      {false, "", ""},
  };
  for (const Case& c : cases) {
    s.start.Edit_smtp = "mail.own.example";
    s.start.Edit_port = "2525";
    s.start.smtp_typed = c.typed;
    // The security mode and user name come back in both cases.
    s.start.Smtp_securite = "starttls";
    s.start.Smtp_utilisateur = "f6xxx";
    Ecrit_config(s);

    auto run = next_run();
    Lit_config(run->s, run->view);
    EXPECT_EQ(run->s.start.Edit_smtp, c.smtp);
    EXPECT_EQ(run->s.start.Edit_port, c.port);
    EXPECT_EQ(run->s.start.smtp_typed, c.typed);
    EXPECT_EQ(run->s.station.smtp, c.smtp);
    EXPECT_EQ(run->s.station.port, c.port);
    EXPECT_EQ(run->s.start.Smtp_securite, "starttls");
    EXPECT_EQ(run->s.start.Smtp_utilisateur, "f6xxx");
  }
}

// The work file in use is the next run's last work file, its path as the system spells it;
// a run that chose none leaves the one named before, so that nothing is forgotten.
TEST_F(SettingsTest, TheLastWorkFileComesBackAndOutlivesARunWithoutOne) {
  // A folder name with non-ASCII UTF-8 bytes and a space, which must come back byte for byte.
  const std::string folder = s.files.Dossier_files + "/\xC3\xA9t\xC3\xA9 2026";  // UTF-8
  std::filesystem::create_directories(folder);
  Nomme_fichier(s.files, folder + "/F6ABC.160");
  Ecrit_config(s);
  auto run = next_run();
  // The new run has no work file of its own, so Dernier_fichier can only come from the settings.
  run->s.files.Nom_fichier.clear();
  Lit_config(run->s, run->view);
  EXPECT_EQ(run->s.files.Dernier_fichier, folder + "/F6ABC.160");

  // Written from a run whose work file was cleared, yet the path named before survives into the
  // third run.
  Ecrit_config(run->s);  // no work file chosen in that run
  auto third = next_run();
  third->s.files.Nom_fichier.clear();
  Lit_config(third->s, third->view);
  EXPECT_EQ(third->s.files.Dernier_fichier, folder + "/F6ABC.160");
}

// The operator's choice of sounds comes back; a value the file should not hold reads as the
// default (sounds while a screen reader runs).
TEST_F(SettingsTest, TheSoundChoiceComesBackAndABadValueReadsAsTheDefault) {
  for (SoundChoice choice : {SoundChoice::On, SoundChoice::Off, SoundChoice::WithScreenReader}) {
    s.sounds = choice;
    Ecrit_config(s);
    auto run = next_run();
    Lit_config(run->s, run->view);
    EXPECT_EQ(run->s.sounds, choice);
  }
  for (const char* bad : {"7", "-2", "loud"}) {
    std::string text = read_file(path());
    // WithScreenReader, the last choice written, is stored as "Choix=-1", the text each bad value
    // replaces.
    const std::size_t at = text.find("Choix=-1");
    ASSERT_NE(at, std::string::npos) << text;
    // 8 is the length of "Choix=-1".
    text.replace(at, 8, std::string("Choix=") + bad);
    write_file(path(), text);
    auto run = next_run();
    // Set to something else first, so the check proves the read sets the default rather than
    // leaving the field alone.
    run->s.sounds = SoundChoice::Off;
    Lit_config(run->s, run->view);
    EXPECT_EQ(run->s.sounds, SoundChoice::WithScreenReader) << bad;
    // Puts the line back for the next value: 6 for "Choix=" plus the bad value's length, e.g. 10
    // for "loud".
    write_file(path(), text.replace(at, 6 + std::string(bad).size(), "Choix=-1"));
  }
}

TEST_F(SettingsTest, NewFileHasItsSectionsInOrderAndCrLfLines) {
  Ecrit_config(s);
  const std::string text = read_file(path());
  std::size_t at = 0;
  for (const char* line : {"[Header]\r\nOrg=", "[Langage]\r\nLg=1\r\n",
                           "[Window]\r\nW1W=1000\r\nW1T=90\r\nW1L=400\r\nW1H=900\r\nW2W=950\r\n",
                           "WmailW=530\r\nWmailT=175\r\nWmailL=380\r\nWmailH=285\r\n",
                           "[GRILLE]\r\nWC0=100\r\n", "WC9=100\r\n",
                           "[FONTE]\r\nTaille=10\r\nRowH=20\r\n"}) {
    // Each search starts at the previous match, so the sections must appear in this order.
    std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << text;
    at = found;
  }
  // Every LF must follow a CR.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
    }
}

TEST_F(SettingsTest, MissingFileGivesTheDefaults) {
  // Odd values set before the read, to show that the defaults overwrite them.
  s.geometry.form_main = {1, 1, 1, 1};
  s.station.langue = 3;
  Lit_config(s, view);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(s.station.langue, 1);
  EXPECT_EQ(s.textes.Form2.at("Titre.Caption"), "CONCOURS KOVA 160z");
  EXPECT_EQ(s.geometry.form_main, (WindowRect{400, 90, 1000, 900}));
  EXPECT_EQ(s.geometry.form2, (WindowRect{510, 240, 950, 600}));
  EXPECT_EQ(s.geometry.form3, (WindowRect{450, 250, 450, 250}));
  EXPECT_EQ(s.geometry.form_mail, (WindowRect{380, 175, 530, 285}));
  EXPECT_EQ(s.grid_layout.column_widths, GridLayout{}.column_widths);
  EXPECT_EQ(s.grid_layout.font_size, 10);
  EXPECT_EQ(s.grid_layout.row_height, 20);
  EXPECT_FALSE(std::filesystem::exists(path()));  // reading creates nothing
}

TEST_F(SettingsTest, BadValuesGiveTheirKeysDefaultAndNamesIgnoreCase) {
  // Only w1l (spaces trimmed, 77), WMAILW=640, Wc3=150 and rowh=22 parse; words, trailing letters,
  // an empty value, hex, a decimal, a lone '-' and an overflowing number all leave their key's
  // default.
  write_file(path(),
             "[langage]\r\nlg=deux\r\n"
             "[WINDOW]\r\nw1w=12abc\r\nW1T=\r\nw1l=  77 \r\nW1H=99999999999\r\n"
             "w2w=-5\r\nwmailh=0x10\r\nWMAILW=640\r\n"
             "[grille]\r\nwc0=1.5\r\nWc3=150\r\nWC9=-\r\n"
             "[Fonte]\r\nTAILLE=douze\r\nrowh=22\r\n");
  Lit_config(s, view);
  EXPECT_EQ(s.station.langue, 1);
  EXPECT_EQ(s.geometry.form_main, (WindowRect{77, 90, 1000, 900}));
  EXPECT_EQ(s.geometry.form2.width, 950);
  EXPECT_EQ(s.geometry.form_mail, (WindowRect{380, 175, 640, 285}));
  std::vector<int> widths = GridLayout{}.column_widths;
  widths[3] = 150;
  EXPECT_EQ(s.grid_layout.column_widths, widths);
  EXPECT_EQ(s.grid_layout.font_size, 10);
  EXPECT_EQ(s.grid_layout.row_height, 22);
}

TEST_F(SettingsTest, ValuesOutOfTheirRangeTakeTheDefault) {
  const GridLayout grid;
  const Geometry windows;
  // Exactly one selector is used per case: grid_value if set, else the column if it is 0 or more,
  // else the main window's field.
  const struct Case {
    const char* line;  // in the section of its key
    const char* section;
    int GridLayout::*grid_value;  // the value read, or
    int column;                   // a column's width, or
    int WindowRect::*window_value;  // the log window's
    int expected;
  } cases[] = {
      {"WC0=0", "GRILLE", nullptr, 0, nullptr, grid.column_widths[0]},
      {"WC4=-5", "GRILLE", nullptr, 4, nullptr, grid.column_widths[4]},
      {"WC9=5000", "GRILLE", nullptr, 9, nullptr, grid.column_widths[9]},
      {"WC2=16", "GRILLE", nullptr, 2, nullptr, 16},
      {"WC3=800", "GRILLE", nullptr, 3, nullptr, 800},
      {"Taille=2147483647", "FONTE", &GridLayout::font_size, -1, nullptr, grid.font_size},
      {"Taille=0", "FONTE", &GridLayout::font_size, -1, nullptr, grid.font_size},
      {"Taille=40", "FONTE", &GridLayout::font_size, -1, nullptr, 40},
      {"RowH=-20", "FONTE", &GridLayout::row_height, -1, nullptr, grid.row_height},
      {"RowH=99999", "FONTE", &GridLayout::row_height, -1, nullptr, grid.row_height},
      {"W1W=20", "Window", nullptr, -1, &WindowRect::width, windows.form_main.width},
      {"W1H=20", "Window", nullptr, -1, &WindowRect::height, windows.form_main.height},
      {"W1H=120", "Window", nullptr, -1, &WindowRect::height, 120},
      {"W1L=-2147483648", "Window", nullptr, -1, &WindowRect::left, windows.form_main.left},
      {"W1T=30000", "Window", nullptr, -1, &WindowRect::top, windows.form_main.top},
      {"W1L=-8", "Window", nullptr, -1, &WindowRect::left, -8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case is the only key in the file, so every other key reads its default.
    write_file(path(), std::string("[") + c.section + "]\r\n" + c.line + "\r\n");
    auto run = next_run();
    Lit_config(run->s, run->view);
    int read = c.grid_value    ? run->s.grid_layout.*c.grid_value
               : c.column >= 0 ? run->s.grid_layout.column_widths[c.column]
                               : run->s.geometry.form_main.*c.window_value;
    EXPECT_EQ(read, c.expected);
  }
}

TEST_F(SettingsTest, WritingKeepsOtherKeysAndReplacesOwnOnes) {
  // An existing file with a comment, keys of other names and a section the program does not own,
  // all to be kept.
  write_file(path(),
             "; kept comment\r\n[header]\r\norg=old banner\r\nAuthor=someone\r\n"
             "[window]\r\nw1w=5\r\nExtraW=42\r\n"
             "[Perso]\r\nfoo=bar\r\n");
  s.geometry.form_main.width = 1111;
  s.station.langue = 2;
  Ecrit_config(s);

  const std::string text = read_file(path());
  EXPECT_NE(text.find("; kept comment\r\n"), std::string::npos);
  EXPECT_NE(text.find("Author=someone\r\n"), std::string::npos);
  EXPECT_NE(text.find("ExtraW=42\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Perso]\r\nfoo=bar\r\n"), std::string::npos);
  // Org is one of the keys the program writes, so the old banner is replaced.
  EXPECT_EQ(text.find("old banner"), std::string::npos);
  // The existing key is replaced in place, not added a second time in another case.
  EXPECT_NE(text.find("w1w=1111\r\n"), std::string::npos);
  EXPECT_EQ(text.find("W1W="), std::string::npos);

  auto run = next_run();
  Lit_config(run->s, run->view);
  EXPECT_EQ(run->s.geometry.form_main.width, 1111);
  EXPECT_EQ(run->s.station.langue, 2);
}

TEST_F(SettingsTest, UnwritableFileRaisesTheMessageAndKeepsTheOldFile) {
  const struct Case {
    const char* name;
    std::string folder;
    bool settings_is_folder;
    const char* cause;
  } cases[] = {
      {"missing folder", dir.file("gone") + "/", false, " (No such file or directory)"},
      {"settings file name taken by a folder", s.files.Dossier_utilisateur, true,
       " (Is a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.files.Dossier_utilisateur = c.folder;
    const std::string target = c.folder + "KOVA_160.ini";
    // A folder placed where the settings file should go.
    if (c.settings_is_folder) std::filesystem::create_directory(target);
    try {
      Ecrit_config(s);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "Impossible d'\xE9" "crire dans " + target + c.cause);
    }
    if (c.settings_is_folder) {
      EXPECT_TRUE(std::filesystem::is_directory(target));
    }
    // No temporary file is left behind.
    if (std::filesystem::exists(c.folder)) {
      for (const auto& entry : std::filesystem::directory_iterator(c.folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
      }
    }
  }
}

TEST_F(SettingsTest, MissingLanguageFolderStopsBeforeTheGeometry) {
  // The file holds geometry and font keys, yet the test expects their defaults because reading
  // stops at the language.
  write_file(path(), "[Langage]\r\nLg=2\r\n[Window]\r\nW1W=1234\r\n[FONTE]\r\nTaille=20\r\n");
  std::filesystem::remove_all(s.files.Dossier_langues);
  Lit_config(s, view);
  // One error shown, no texts loaded, and the geometry and font left at their defaults.
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_TRUE(s.textes.Form2.empty());
  EXPECT_EQ(s.geometry.form_main.width, 1000);
  EXPECT_EQ(s.grid_layout.font_size, 10);
}

// Settings or a language file grown past any sense are not read: their defaults instead.
TEST_F(SettingsTest, OversizeFilesReadAsDefaults) {
  write_file(path(), "[Langage]\r\nLg=2\r\n[Window]\r\nW1W=1234\r\n");
  // One byte over the limit; resize_file pads with zero bytes.
  std::filesystem::resize_file(path(), ini_file::kMaxIniBytes + 1);
  const std::string english = s.files.Dossier_langues + "/EN_KOVA.ini";
  std::filesystem::resize_file(english, ini_file::kMaxIniBytes + 1);
  Lit_config(s, view);
  EXPECT_EQ(s.station.langue, 1);
  EXPECT_EQ(s.geometry.form_main.width, 1000);
  s.station.langue = 2;
  // Loading still returns true, with the caption read as "?".
  ASSERT_TRUE(Charge_langue(s, view));
  EXPECT_EQ(s.textes.Form2.at("Titre.Caption"), "?");
}

TEST_F(SettingsTest, GarbageFileReadsAsDefaults) {
  // The explicit length of 48 keeps the embedded NUL and what follows it.
  std::string garbage("\xEF\xBB\xBF[Window\r\n\0W2W=5\r\n=\r\n[]\r\n==7\r\n[Window]W1W=3\n\xFF\xFE", 48);
  // 2000 bytes covering every value from 0 to 255, with no error shown and every key at its
  // default.
  for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 37) % 256);
  write_file(path(), garbage);
  Lit_config(s, view);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(s.station.langue, 1);
  EXPECT_EQ(s.geometry.form2, (WindowRect{510, 240, 950, 600}));
  EXPECT_EQ(s.grid_layout.row_height, 20);
  // Writing over it still gives a readable file.
  Ecrit_config(s);
  auto run = next_run();
  Lit_config(run->s, run->view);
  EXPECT_EQ(run->s.geometry.form2, s.geometry.form2);
}

}  // namespace
