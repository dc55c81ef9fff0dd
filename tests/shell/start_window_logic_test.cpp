/*
 * Drives the start window's handlers against a test session the way the form's events would:
 * creation, typing into and leaving fields, picking club and category, creating, loading and
 * saving work files, and OK's handoff. The SessionTest fixture provides the session `s`, the
 * scripted `view`, the `clock` and a temporary `dir` that acts as the program folder. The order of
 * calls matters because a field reaches the station only on exit, and OK stays disabled until a
 * work file is named. A derived fixture also loads the shipped country file so call signs resolve
 * to a DXCC entity and continent.
 */
#include "shell/start_window_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>


#include "export/cabrillo.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "session/country_lookup.h"
#include "ports/drives.h"
#include "ports/time_zone.h"
#include "refdata/country_table.h"
#include "support/session_test.h"
#include "support/scripted_view.h"
#include "support/system_traits.h"
#include "support/temp_dir.h"

namespace {

// Fixed bias of -60 minutes, so creation sees a known offset: stored as -60 minutes and shown in
// Edit_UTC as "-1" hours.
class OneHourEast : public TimeZone {
 public:
  std::optional<int> activeBiasMinutes() const override { return -60; }
};

// A single fixed root "/", which creation turns into the save list {"Nil", "/ "}.
class OneFixedDrive : public DriveSource {
 public:
  std::vector<std::string> roots() const override { return {"/"}; }
  DriveType type(const std::string&) const override { return DriveType::Fixed; }
};

// The exact info text OK shows for an address with no server, compared byte for byte including its
// "\n\r" pairs. The literal is split after "\xE9" because the letters d and e are hex digits and
// would otherwise extend the escape.
const char kOkMessage[] =
    "Votre adresse Email ne permet pas de d\xE9terminer votre SMTP ainsi que votre Port\n\r"
    "Veuillez les fournir ou bien effacer votre adresse Email\n\r\n\r"
    " Si vous ne poss\xE9"
    "dez pas ces \xE9l\xE9ments, vous devrez envoyer votre compte rendu "
    "avec votre propre gestionaire d'Email";

// Each test gets a fresh session built in the temporary folder, so files written by one test never
// reach another.
struct StartWindowTest : SessionTest {

  // The clock's date is set before the window is created, because creation copies it into
  // DateTimePicker1 and the date tests depend on 06/12/2026.
  void SetUp() override {
    clock.time.date = Date{2026, 12, 6};
    start_window_create(s, dir.path(), OneHourEast(), OneFixedDrive());
    // Loading a work file applies its language: the program folder has the shipped files.
    std::filesystem::copy(KOVA_SOURCE_DIR "/data/Langues", s.files.Dossier_langues,
                          std::filesystem::copy_options::recursive);
    // Headers are written before reset_log so the reset log grid starts with its header row,
    // giving the two rows the create test expects.
    s.Grille.writeHeaders();
    reset_log(s);
    // A fixed club list keeps indices stable across tests: 0 "<NM>", 1 "AB-CD", 2 "REF", 3 "GQRP".
    s.start.Club_items = {"<NM>", "AB-CD", "REF", "GQRP"};
  }
  // Types each required field and then leaves it, since the station copies most fields only on
  // exit; the operator, street-independent extras and e-mail stay empty, which the completeness
  // rule allows.
  void fill_station() {
    const std::pair<StartEdit, const char*> fields[] = {
        {StartEdit::call, "f6abc"},  {StartEdit::Prenom, "Jean"},     {StartEdit::nom, "Dupont"},
        {StartEdit::nr_club, "123"}, {StartEdit::rue, "1 rue Haute"}, {StartEdit::Ville, "Lyon"},
        {StartEdit::Zip, "69000"},   {StartEdit::pays, "France"}};
    for (auto [edit, text] : fields) {
      edit_change(s, view, edit, text);
      edit_exit(s, edit);
    }
  }
  // Work files live in the "Files" folder that window creation makes under the program folder.
  std::string work_file(const std::string& name) { return dir.path() + "/Files/" + name; }
};

// The default category is the second of five items, and the UTC box shows the -60 minute bias
// divided by 60, as "-1".
TEST_F(StartWindowTest, CreationSetsFoldersCategoriesDateOffsetAndDrives) {
  const StartControls& c = s.start;
  EXPECT_EQ(c.Caption, "Concours KOVA-160z");
  EXPECT_EQ(c.Label_version.substr(0, 10), "Version V ");
  EXPECT_EQ(s.files.Dossier_programme, dir.path() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Files"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Langues"));
  ASSERT_EQ(c.Classe_items.size(), 5u);
  EXPECT_EQ(c.Classe_text(), "B: KOVA 10W< P <150W");
  EXPECT_TRUE(c.Label_nomfichier.empty()) << "no work file named yet";
  EXPECT_EQ(c.DateTimePicker1, (Date{2026, 12, 6}));
  EXPECT_EQ(c.Edit_UTC, "-1");
  EXPECT_EQ(s.station.decalage_utc_minutes, -60);
  EXPECT_EQ(c.ComboBox_save_items, (std::vector<std::string>{"Nil", "/ "}));
  EXPECT_EQ(c.ComboBox_save_text, "Nil");
  EXPECT_FALSE(c.BitBtn_OK_enabled);
}

// Each case starts from a fully filled station and asserts OK is enabled, so exactly one field
// differs when the expectation is checked. A surname of blanks still counts as filled, so the rule
// does not trim it.
TEST_F(StartWindowTest, OkFollowsTheCompletenessRule) {
  const struct Case {
    const char* what;
    StartEdit edit;  // emptied, or set to blanks
    const char* text;
    bool enabled;
  } cases[] = {
      {"all filled", StartEdit::rue, "1 rue Haute", true},
      {"no street", StartEdit::rue, "", true},
      {"no operator", StartEdit::Edit_call_op, "", true},
      {"blank surname counts", StartEdit::nom, "  ", true},
      {"no surname", StartEdit::nom, "", false},
      {"no first name", StartEdit::Prenom, "", false},
      {"no club number", StartEdit::nr_club, "", false},
      {"no city", StartEdit::Ville, "", false},
      {"no zip", StartEdit::Zip, "", false},
      {"no country", StartEdit::pays, "", false},
      {"no call", StartEdit::call, "", false},
  };
  // A work file must be named first; without one, OK stays disabled whatever the fields hold.
  BitBtn_creerClick(s, view, work_file("essai"));
  for (const Case& c : cases) {
    fill_station();
    ASSERT_TRUE(s.start.BitBtn_OK_enabled) << c.what;
    edit_change(s, view, c.edit, c.text);
    EXPECT_EQ(s.start.BitBtn_OK_enabled, c.enabled) << c.what;
  }
  fill_station();
  // Index -1 means no category is selected, which alone disables OK.
  ClasseClick(s, -1);
  EXPECT_FALSE(s.start.BitBtn_OK_enabled) << "no category";
  ClasseClick(s, 4);
  EXPECT_TRUE(s.start.BitBtn_OK_enabled);
}

TEST_F(StartWindowTest, NoWorkFileKeepsOkDisabled) {
  fill_station();
  EXPECT_FALSE(s.start.BitBtn_OK_enabled);
  // An empty path stands for a cancelled save dialog, so no file is named and OK stays off.
  BitBtn_creerClick(s, view, "");  // dialog cancelled
  EXPECT_FALSE(s.start.BitBtn_OK_enabled);
  BitBtn_creerClick(s, view, work_file("essai"));
  EXPECT_TRUE(s.start.BitBtn_OK_enabled);
}

// The surname is uppercased as it is typed, accented single-byte letters included, but the station
// receives it only on exit. The street keeps its case, the club number is not uppercased, the
// operator's call reaches the station at once, and Edit_UTC never changes the stored offset.
TEST_F(StartWindowTest, FieldsFeedTheStationWhenLeftAndCapitalsAsTyped) {
  edit_change(s, view, StartEdit::nom, "m\xFCller \xE9l\xE9onore");
  EXPECT_EQ(s.start.nom, "M\xDCLLER \xC9L\xC9ONORE");
  EXPECT_EQ(s.station.nom, "") << "the station takes the text only on exit";
  edit_exit(s, StartEdit::nom);
  EXPECT_EQ(s.station.nom, "M\xDCLLER \xC9L\xC9ONORE");
  edit_change(s, view, StartEdit::rue, "rue de l'\xE9glise");
  edit_exit(s, StartEdit::rue);
  EXPECT_EQ(s.station.rue, "rue de l'\xE9glise") << "the street keeps its case";
  edit_change(s, view, StartEdit::nr_club, "12a");
  edit_exit(s, StartEdit::nr_club);
  EXPECT_EQ(s.station.nr_club, "12a");
  edit_change(s, view, StartEdit::Edit_call_op, "f5xyz");
  EXPECT_EQ(s.station.operateur, "F5XYZ") << "the operator's call is taken at once";
  edit_change(s, view, StartEdit::Edit_UTC, "7");
  EXPECT_EQ(s.station.decalage_utc_minutes, -60) << "Edit_UTC is for display only";
  // Enter in the country box moves focus on, any other key stays, and Enter in the e-mail box does
  // not move focus.
  EXPECT_EQ(edit_key_press(StartEdit::pays, '\r'), Focus::Next);
  EXPECT_EQ(edit_key_press(StartEdit::pays, 'a'), Focus::Stay);
  EXPECT_EQ(edit_key_press(StartEdit::Edit_email, '\r'), Focus::Stay);
}

// Uppercasing happens on change but trimming only on exit, so the spaces survive until the field
// is left.
TEST_F(StartWindowTest, CallSignIsTrimmedWhenLeft) {
  edit_change(s, view, StartEdit::call, " f6abc/p ");
  EXPECT_EQ(s.start.call, " F6ABC/P ");
  edit_exit(s, StartEdit::call);
  EXPECT_EQ(s.start.call, "F6ABC/P");
  EXPECT_EQ(s.station.indicatif, "F6ABC/P");
}

// Picking a club moves focus on. Only "<NM>" rewrites the club number, to "0". ClubExit stores the
// entry without its hyphen ("AB-CD" becomes "ABCD"), and index -1 stores an empty club.
TEST_F(StartWindowTest, ClubPicksAndCategory) {
  s.start.nr_club = "77";
  EXPECT_EQ(ClubClick(s, 2), Focus::Next);
  EXPECT_EQ(s.start.nr_club, "77") << "another club leaves the number";
  ClubClick(s, 0);
  EXPECT_EQ(s.start.nr_club, "0") << "<NM> is club number 0";
  ClubClick(s, 1);
  ClubExit(s);
  EXPECT_EQ(s.station.club, "ABCD");
  s.start.Club_index = -1;
  ClubExit(s);
  EXPECT_EQ(s.station.club, "");
  EXPECT_EQ(ClasseClick(s, 0), Focus::Next);
  ClasseExit(s);
  EXPECT_EQ(s.station.classe, "A: KOVA P>=150W");
}

// The call sign's country through the real country file shipped with the program.
struct StartWindowDxccTest : StartWindowTest {
  // KOVA_PROGRAM_DIR comes from the build; loading CTY.DAT fills ComboBox_DXCC_items, which `item`
  // searches.
  void SetUp() override {
    StartWindowTest::SetUp();
    Charge_CTY(s, text_file::read_all(std::string(KOVA_PROGRAM_DIR) + "/CTY.DAT"));
  }
  // Position of a DXCC name in the combo list, or -1 when absent.
  int item(const std::string& dxcc) {
    const auto& items = s.start.ComboBox_DXCC_items;
    auto it = std::find(items.begin(), items.end(), dxcc);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
  // A call is looked up only when the field is left, so every case types and then exits.
  void leave_call(const std::string& typed) {
    edit_change(s, view, StartEdit::call, typed);
    edit_exit(s, StartEdit::call);
  }
};

// The typed call is trimmed and uppercased before lookup; a portable "/P" suffix still resolves to
// its country, and W1AW maps to the "K" entity.
TEST_F(StartWindowDxccTest, CallSignSelectsItsDxccAndContinent) {
  const struct Case {
    const char* typed;
    const char* call;
    const char* dxcc;
    const char* continent;
  } cases[] = {
      {" f6abc ", "F6ABC", "F", "EU"},   {"dl1xyz", "DL1XYZ", "DL", "EU"},
      {"g3abc/p", "G3ABC/P", "G", "EU"}, {"ha5kov", "HA5KOV", "HA", "EU"},
      {"w1aw", "W1AW", "K", "NA"},
  };
  for (const Case& c : cases) {
    leave_call(c.typed);
    EXPECT_EQ(s.start.call, c.call);
    EXPECT_EQ(s.station.dxcc, c.dxcc) << c.typed;
    EXPECT_EQ(s.station.continent, c.continent) << c.typed;
    // Guards that the expected entity is in the list, so the index comparison below cannot pass
    // with both sides at -1.
    ASSERT_GE(item(c.dxcc), 0) << c.dxcc;
    EXPECT_EQ(s.start.ComboBox_DXCC_index, item(c.dxcc)) << c.typed;
  }
}

// An empty call leaves the previous entity and selection untouched, while an unknown prefix clears
// both, with -1 as the index.
TEST_F(StartWindowDxccTest, UnknownPrefixClearsTheSelectionAndAnEmptyCallLooksNothingUp) {
  leave_call("F6ABC");
  leave_call("");
  EXPECT_EQ(s.station.dxcc, "F") << "nothing looked up for an empty call";
  EXPECT_EQ(s.start.ComboBox_DXCC_index, item("F"));
  leave_call("QQ1ABC");
  EXPECT_EQ(s.station.dxcc, "");
  EXPECT_EQ(s.start.ComboBox_DXCC_index, -1);
}

TEST_F(StartWindowDxccTest, DxccMissingFromTheListKeepsTheSelection) {
  leave_call("DL1XYZ");
  // With "F" removed from the list, the lookup still sets the station's entity, but the combo
  // keeps whatever index was already selected, here ON's.
  std::erase(s.start.ComboBox_DXCC_items, std::string("F"));
  int selected = s.start.ComboBox_DXCC_index = item("ON");
  leave_call("F6ABC");
  EXPECT_EQ(s.station.dxcc, "F");
  EXPECT_EQ(s.start.ComboBox_DXCC_index, selected);
}

// Picking an entity by hand replaces only the DXCC; the continent found for the call stays.
TEST_F(StartWindowDxccTest, CorrectionByHandKeepsTheContinentFoundForTheCall) {
  leave_call("F6ABC");
  ComboBox_DXCCChange(s, item("VK"));
  EXPECT_EQ(s.station.dxcc, "VK");
  EXPECT_EQ(s.station.continent, "EU");
}

// The work file is saved with an F call, then the in-memory entity, continent and selection are
// overwritten. After the load they are back to F/EU, so loading recomputes them from the call.
TEST_F(StartWindowDxccTest, LoadingLooksTheDxccUpAgain) {
  fill_station();
  BitBtn_creerClick(s, view, work_file("dx"));
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  s.station.dxcc = "VK";
  s.station.continent = "OC";
  s.start.ComboBox_DXCC_index = -1;
  SpeedButton_fichier_chargerClick(s, view, work_file("dx.160"));
  EXPECT_EQ(s.station.dxcc, "F");
  EXPECT_EQ(s.station.continent, "EU");
  EXPECT_EQ(s.start.ComboBox_DXCC_index, item("F"));
}

// The chosen ".txt" name becomes "essai.160", and since that file exists the user is asked once;
// Yes replaces it. The log restarts with the header row plus one row numbered 1. The saved file
// has 98 lines: the surname uppercased at index 2, the call followed by "@" at index 4, and the
// first contest day at index 12.
TEST_F(StartWindowTest, CreateNamesTheFileAndWritesAnEmptyLogWithTheStation) {
  fill_station();
  s.Grille.setRowCount(5);
  s.Grille.setCell(QsoTable::Call, 3, "F5AAA");
  s.log.Date_jour2 = "07/12/2026";
  write_file(work_file("essai.160"), "an older file");
  view.yes_no_cancel_answers = {LogView::Answer::Yes};  // replace it
  BitBtn_creerClick(s, view, work_file("essai.txt"));
  EXPECT_EQ(view.questions,
            (std::vector<std::string>{"Le fichier essai.160 existe d\xE9j\xE0. Voulez-vous le "
                                      "remplacer ?"}));
  EXPECT_EQ(s.files.Nom_fichier, "essai.160");
  EXPECT_EQ(s.files.Chemin_fichier, work_file("essai.160"));
  EXPECT_EQ(s.start.Label_nomfichier, "Fichier : essai.160");
  EXPECT_EQ(s.Grille.rowCount(), 2);
  EXPECT_EQ(s.Grille.cell(QsoTable::QsoNr, 1), "1");
  EXPECT_EQ(s.log.Date_jour1, "06/12/2026");
  EXPECT_EQ(s.log.Date_jour2, "07/12/2026");  // the contest's two days
  auto lines = text_file::read_lines(work_file("essai.160"));
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[2], "DUPONT");
  EXPECT_EQ(lines[4], "F6ABC@");
  EXPECT_EQ(lines[12], "06/12/2026");
  EXPECT_FALSE(std::filesystem::exists(work_file("essai.txt")));
}

// Each case restores F6ABC.160, removes F6ABC.2026.160 and names current.160 as the open file, so
// a refusal shows as an unchanged Nom_fichier. The question follows station.langue. A ".txt" or
// ".160" ending becomes ".160", while ".2026" is kept and ".160" appended.
TEST_F(StartWindowTest, CreateNeverReplacesAnotherLogWithoutAsking) {
  fill_station();
  const struct Case {
    const char* chosen;
    int langue;
    std::vector<LogView::Answer> answers;
    const char* question;  // empty: none asked
    const char* created;   // empty: nothing created
  } cases[] = {
      {"F6ABC.2026", 1, {}, "", "F6ABC.2026.160"},
      {"F6ABC", 2, {LogView::Answer::No},
       "The file F6ABC.160 already exists. Do you want to replace it?", ""},
      {"F6ABC.160", 3, {LogView::Answer::Cancel},
       "Die Datei F6ABC.160 existiert bereits. M\xF6" "chten Sie sie ersetzen?", ""},
      {"F6ABC.txt", 1, {LogView::Answer::Yes},
       "Le fichier F6ABC.160 existe d\xE9j\xE0. Voulez-vous le remplacer ?", "F6ABC.160"},
  };
  for (const Case& c : cases) {
    write_file(work_file("F6ABC.160"), "F6ABC's log");
    std::filesystem::remove(work_file("F6ABC.2026.160"));
    Nomme_fichier(s.files, work_file("current.160"));
    s.station.langue = c.langue;
    ScriptedView v;
    v.yes_no_cancel_answers.assign(c.answers.begin(), c.answers.end());
    BitBtn_creerClick(s, v, work_file(c.chosen));
    std::vector<std::string> asked;
    // An empty expected question means no dialog may appear at all.
    if (*c.question) asked.push_back(c.question);
    EXPECT_EQ(v.questions, asked) << c.chosen;
    if (*c.created) {
      EXPECT_EQ(s.files.Chemin_fichier, work_file(c.created)) << c.chosen;
      EXPECT_EQ(text_file::read_lines(work_file(c.created)).size(), 98u) << c.chosen;
    } else {
      EXPECT_EQ(s.files.Nom_fichier, "current.160") << c.chosen;
    }
    // Only a Yes answer may overwrite F6ABC.160; after No or Cancel its content must be unchanged.
    if (std::string(c.created) != "F6ABC.160") {
      EXPECT_EQ(read_file(work_file("F6ABC.160")), "F6ABC's log") << c.chosen;
    }
  }
}

// File commands check the Files folder first; once it is removed the check fails with a single
// error that names the path.
TEST_F(StartWindowTest, MissingFolderAbandonsTheFileCommands) {
  EXPECT_TRUE(Dossier_files_pret(s, view));
  std::filesystem::remove(dir.path() + "/Files");
  EXPECT_FALSE(Dossier_files_pret(s, view));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(dir.path() + "/Files"), std::string::npos);
}

// The error carries the folder path followed by the system's cause in parentheses, so each case
// matches both parts together.
TEST_F(StartWindowTest, AMissingFolderIsReportedWithItsCause) {
  struct Case {
    const char* name;
    std::string folder;
    std::string cause;
  };
  std::vector<Case> cases = {
      {"gone", dir.path() + "/gone", "(No such file or directory)"},
      {"a file in its path", dir.path() + "/plain/Files", "(Not a directory)"},
  };
  // A plain file where a folder is expected makes "plain/Files" fail as not a directory.
  write_file(dir.path() + "/plain", "not a folder");
  // Permissions hold only for an ordinary user on a POSIX system: root may write anywhere.
  if (read_only_folders_refuse_writes()) {
    std::filesystem::create_directory(dir.path() + "/locked");
    // Owner read and execute only, so creating "Files" inside the folder is refused.
    std::filesystem::permissions(dir.path() + "/locked", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    cases.push_back({"read-only parent", dir.path() + "/locked/Files", "(Permission denied)"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.errors.clear();
    s.files.Dossier_files = c.folder;
    EXPECT_FALSE(Dossier_files_pret(s, view));
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_NE(view.errors[0].find(c.folder + " " + c.cause), std::string::npos) << view.errors[0];
  }
}

// With an unwritable program folder the session runs installed: work files go to "KOVA160" under
// the user's documents, and the shipped club file is copied into the user's data folder under a
// ".txt" name. A separate Session shares the fixture clock, and the view collects any error.
TEST_F(StartWindowTest, AReadOnlyProgramFolderKeepsSettingsAndWorkFilesInTheUsersFolders) {
  ProgramFolders folders(dir.path());
  folders.program_writable = false;
  folders.user = {dir.path() + "/home/data", dir.path() + "/home/Documents"};
  write_file(dir.path() + "/KOVA_CLUBS.TXT", "shipped");
  Session installed(clock);
  start_window_create(installed, folders, OneHourEast(), OneFixedDrive(), &view);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_TRUE(installed.files.installe);
  EXPECT_EQ(installed.files.Dossier_files, dir.path() + "/home/Documents/KOVA160");
  EXPECT_TRUE(std::filesystem::is_directory(installed.files.Dossier_files));
  EXPECT_EQ(read_file(dir.path() + "/home/data/KOVA_CLUBS.txt"), "shipped");
  EXPECT_TRUE(Dossier_files_pret(installed, view));
}

// A missing file gives one beep and one error but still becomes the named file, so OK stays
// enabled and writes it. The station keeps the typed surname because nothing was read.
TEST_F(StartWindowTest, LoadingAMissingFileBeepsAndKeepsItsNameForOk) {
  fill_station();
  SpeedButton_fichier_chargerClick(s, view, work_file("gone.160"));
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(
      view.errors,
      (std::vector<std::string>{"Ce fichier est introuvable, chargez un fichier existant...!"}));
  EXPECT_EQ(s.files.Nom_fichier, "gone.160");
  EXPECT_EQ(s.files.Chemin_fichier, work_file("gone.160"));
  EXPECT_EQ(s.station.nom, "DUPONT") << "nothing was loaded";
  EXPECT_TRUE(s.start.BitBtn_OK_enabled);
  EXPECT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_TRUE(text_file::exists(work_file("gone.160")));
}

// Before each load the club is moved to 3 and the call cleared, so restoring either is visible. A
// stored "ABCD" finds the "AB-CD" entry, and no club selects "<NM>" at 0.
TEST_F(StartWindowTest, LoadingRestoresTheStationAndSelectsItsClub) {
  const struct Case {
    int club_index;  // picked before saving
    int selected;    // selected after loading
  } cases[] = {
      {2, 2},   // REF
      {1, 1},   // AB-CD, stored as ABCD, still finds its entry
      {-1, 0},  // no club: "<NM>"
  };
  for (const Case& c : cases) {
    fill_station();
    BitBtn_creerClick(s, view, work_file("club"));
    s.start.Club_index = c.club_index;
    ASSERT_TRUE(BitBtn_OKClick(s, view));
    s.start.Club_index = 3;
    s.start.call = "";
    SpeedButton_fichier_chargerClick(s, view, work_file("club.160"));
    EXPECT_EQ(s.start.Club_index, c.selected) << c.club_index;
    EXPECT_EQ(s.start.call, "F6ABC");
    // Said with the words of the file's language, French here.
    EXPECT_EQ(s.start.Label_nomfichier, "Fichier charg\xE9: club.160");
  }
  EXPECT_TRUE(view.errors.empty());
}

// A club the list lacks, typed or read from a work file, stays the station's club: a load
// shows it as it stands and says so in the file's language, and OK writes it back.
TEST_F(StartWindowTest, AClubTheListLacksIsKeptThroughLoadAndOk) {
  // An unlisted club is trimmed and stripped of hyphens when stored. On load the list has no
  // selection (-1), the box shows the stored text, and one info message joins Msg_club_absent and
  // the club with a space.
  const struct Case {
    const char* typed;   // into the Club box before the first OK
    std::string stored;  // the club line of the work file
    int selected;        // Club_index after the load
    std::string shown;   // the box's text when it is no entry
    bool reported;
  } cases[] = {
      {"ZULU-9", "ZULU9", -1, "ZULU9", true},
      {" \xC9TOILE ", "\xC9TOILE", -1, "\xC9TOILE", true},
      {"REF", "REF", 2, "", false},
      {"AB-CD", "ABCD", 1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fill_station();
    BitBtn_creerClick(s, view, work_file("club"));
    ClubChange(s, c.typed);
    ClubExit(s);
    EXPECT_EQ(s.station.club, c.stored);
    ASSERT_TRUE(BitBtn_OKClick(s, view));
    // Index 5 of the work file holds the club line.
    ASSERT_EQ(text_file::read_lines(work_file("club.160"))[5], c.stored);

    // Club 3 is selected so the load has to override what is on screen.
    ClubClick(s, 3);  // another club on screen before the load
    view.infos.clear();
    SpeedButton_fichier_chargerClick(s, view, work_file("club.160"));
    EXPECT_EQ(s.start.Club_index, c.selected);
    EXPECT_EQ(s.start.Club_text, c.shown);
    if (c.reported) {
      EXPECT_EQ(view.infos, std::vector<std::string>{s.textes.Msg_club_absent + " " + c.stored});
    } else {
      EXPECT_TRUE(view.infos.empty());
    }
    // A second OK must write back the same club line the load found.
    ASSERT_TRUE(BitBtn_OKClick(s, view));
    EXPECT_EQ(text_file::read_lines(work_file("club.160"))[5], c.stored);
    EXPECT_EQ(s.station.club, c.stored);
  }
  EXPECT_TRUE(view.errors.empty());
}

// Typing selects an entry only on an exact match, so the prefix "GQR" leaves -1. On a match
// Club_text is emptied, and an empty box stores no club.
TEST_F(StartWindowTest, TypingInClubSelectsTheEntryItSpells) {
  ClubChange(s, "GQR");
  EXPECT_EQ(s.start.Club_index, -1);
  ClubChange(s, "GQRP");
  EXPECT_EQ(s.start.Club_index, 3);
  EXPECT_EQ(s.start.Club_text, "");
  ClubExit(s);
  EXPECT_EQ(s.station.club, "GQRP");
  ClubChange(s, "");
  ClubExit(s);
  EXPECT_EQ(s.station.club, "");
}

// The club number is set directly on the control, bypassing edit handlers, and OK still stores it.
// The work file holds the club at index 5, the number at 6 and the category index "2" at 65; the
// second contest day is the day after the chosen date.
TEST_F(StartWindowTest, OkStoresTheStationWritesTheFileAndKeepsTheContestDatesOnceLogged) {
  fill_station();
  BitBtn_creerClick(s, view, work_file("essai"));
  s.start.nr_club = "456";
  ClubClick(s, 1);
  ClasseClick(s, 2);
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_EQ(s.station.nr_club, "456");
  EXPECT_EQ(s.station.club, "ABCD");
  EXPECT_EQ(s.station.classe, "C: KOVA P<=10W");
  EXPECT_EQ(s.log.Date_choisie, "06/12/2026");
  EXPECT_EQ(s.log.Date_jour1, "06/12/2026");
  EXPECT_EQ(s.log.Date_jour2, "07/12/2026");
  EXPECT_NE(s.display.caption.find("essai.160"), std::string::npos);
  auto lines = text_file::read_lines(work_file("essai.160"));
  EXPECT_EQ(lines[5], "ABCD");
  EXPECT_EQ(lines[6], "456");
  EXPECT_EQ(lines[65], "2");

  // Before the first contact the dates follow the date chosen...
  DateTimePicker1Exit(s, Date{2026, 12, 5});
  EXPECT_EQ(s.log.Date_choisie, "05/12/2026");
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_EQ(s.log.Date_jour1, "05/12/2026");
  EXPECT_EQ(s.log.Date_jour2, "06/12/2026");
  EXPECT_EQ(text_file::read_lines(work_file("essai.160"))[13], "06/12/2026");
  // ...and once a contact is logged, opening the log on a later day leaves them.
  s.Grille.setRowCount(3);
  s.Grille.setCell(QsoTable::Call, 1, "F5AAA");
  s.Grille.setCell(QsoTable::Day, 1, "1");
  DateTimePicker1Exit(s, Date{2026, 12, 14});
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_EQ(s.log.Date_jour1, "05/12/2026");
  EXPECT_EQ(s.log.Date_jour2, "06/12/2026");
}

// The address typed through the edit handler appears in the Cabrillo output as its own
// CRLF-delimited "EMAIL:" line. A server is filled in so OK hands over.
TEST_F(StartWindowTest, TheAddressTypedOnTheFirstRunReachesTheCabrilloHeader) {
  fill_station();
  BitBtn_creerClick(s, view, work_file("essai"));
  edit_change(s, view, StartEdit::Edit_email, "f6abc@example.org");
  s.start.Edit_smtp = "smtp.typed.example";
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  std::ostringstream out;
  write_cabrillo(s, out);
  EXPECT_NE(out.str().find("\r\nEMAIL: f6abc@example.org\r\n"), std::string::npos) << out.str();
}

// ClasseChange updates OK at once, and ClasseExit stores the item text, or an empty category for
// -1.
TEST_F(StartWindowTest, TheListSelectionIsTheCategory) {
  fill_station();
  BitBtn_creerClick(s, view, work_file("essai"));
  const struct Case {
    int index;
    const char* classe;
    bool ok;
  } cases[] = {{0, "A: KOVA P>=150W", true}, {3, "D: Not KOVA mbr.", true},
               {-1, "", false}, {4, "E: SWL", true}};
  for (const Case& c : cases) {
    ClasseChange(s, c.index);
    EXPECT_EQ(s.start.BitBtn_OK_enabled, c.ok) << c.index;
    ClasseExit(s);
    EXPECT_EQ(s.station.classe, c.classe) << c.index;
  }
}

// The port is emptied in every case so only the address and server decide. An address that is
// still non-empty after trimming but has no server makes OK return false with the message.
// email_envoi is the trimmed address, while email keeps it as typed.
TEST_F(StartWindowTest, OkWithAnAddressButNoServerStaysWithTheMessage) {
  fill_station();
  BitBtn_creerClick(s, view, work_file("essai"));
  const struct Case {
    const char* email;
    const char* smtp;
    bool hands_over;
  } cases[] = {
      {"", "", true},
      {"   ", "", true},
      {" f6abc@nowhere.example ", "", false},
      {" f6abc@nowhere.example ", "smtp.typed.example", true},
      {"", "smtp.typed.example", true},
  };
  for (const Case& c : cases) {
    view.infos.clear();
    s.start.Edit_email = c.email;
    s.start.Edit_smtp = c.smtp;
    s.start.Edit_port = "";
    EXPECT_EQ(BitBtn_OKClick(s, view), c.hands_over) << c.email << "|" << c.smtp;
    EXPECT_EQ(s.station.email_envoi, text::trim(c.email));
    EXPECT_EQ(s.station.email, c.email) << "the Cabrillo header's address";
    EXPECT_EQ(s.station.smtp, c.smtp);
    if (c.hands_over) {
      EXPECT_TRUE(view.infos.empty());
    } else {
      EXPECT_EQ(view.infos, std::vector<std::string>{kOkMessage});
      // The work file was written all the same, carrying the address as typed.
      EXPECT_EQ(text_file::read_lines(work_file("essai.160"))[45], c.email);
    }
  }
}

// SMTP.csv is semicolon-separated with a header row, and the address domain "isp.fr" is matched to
// the row "isp". Unlike most fields, the address is never uppercased.
TEST_F(StartWindowTest, EmailChangesGuessTheServerThroughTheTable) {
  write_file(dir.path() + "/SMTP.csv", "Domaine;Serveur;Port\r\nisp;smtp.isp.example;25\r\n");
  edit_change(s, view, StartEdit::Edit_email, "f6abc@isp.fr");
  EXPECT_EQ(s.start.Edit_smtp, "smtp.isp.example");
  EXPECT_EQ(s.start.Edit_port, "25");
  EXPECT_EQ(s.start.Edit_email, "f6abc@isp.fr") << "no capitals in the address";
}

}  // namespace
