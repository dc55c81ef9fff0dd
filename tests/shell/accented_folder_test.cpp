/*
 * Runs the program's start, save, export, mail and reload paths with non-ASCII letters in the
 * program folder, the work file's folder and the file name. The checks are that paths reach the
 * disk as UTF-8, while windows and messages show them in Windows-1252, or as the system spells
 * them for letters that code page lacks. AccentedFolderTest builds the start window through
 * start_window_create with a time zone and a drive list that give nothing. It then copies the
 * language files in and types the station fields through edit_change and edit_exit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export/export_commands.h"
#include "shell/mail_window_logic.h"
#include "shell/mail_window_host.h"
#include "model/io_error.h"
#include "model/operating_system.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "ports/drives.h"
#include "ports/time_zone.h"
#include "shell/start_window_logic.h"
#include "support/scripted_view.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A time zone whose bias is always 0 minutes, so no test depends on the machine's zone.
class NoZone : public TimeZone {
 public:
  std::optional<int> activeBiasMinutes() const override { return 0; }
};

// Reports no drives, and any root asked about counts as fixed, so the machine's disks never reach
// the start window.
class NoDrives : public DriveSource {
 public:
  std::vector<std::string> roots() const override { return {}; }
  DriveType type(const std::string&) const override { return DriveType::Fixed; }
};

// Paths are the system's UTF-8 bytes; what the windows show is Windows-1252.
const std::string kProgram = "T\xC3\xA9l\xC3\xA9" "chargements/KOVA";
const std::string kFolder = "Donn\xC3\xA9" "es";
const std::string kName = "\xC3\xA9t\xC3\xA9 2026";
// The same name as kName in Windows-1252, as labels and captions are expected to show it.
const std::string kShownName = "\xE9t\xE9 2026";

// The program in a folder with accents, its work file in another one.
struct AccentedFolderTest : SessionTest {
  std::string folder;

  void SetUp() override {
    fs::create_directories(os::to_path(dir.file(kProgram)));
    start_window_create(s, dir.file(kProgram), NoZone(), NoDrives());
    fs::copy(KOVA_SOURCE_DIR "/data/Langues", os::to_path(s.files.Dossier_langues),
             fs::copy_options::recursive);
    s.Grille.writeHeaders();
    reset_log(s);
    folder = s.files.Dossier_files + "/" + kFolder;
    fs::create_directory(os::to_path(folder));
    const std::pair<StartEdit, const char*> fields[] = {
        {StartEdit::call, "F6ABC"},  {StartEdit::Prenom, "Andr\xE9"}, {StartEdit::nom, "L\xE9ger"},
        {StartEdit::nr_club, "123"}, {StartEdit::rue, "1 rue Haute"}, {StartEdit::Ville, "Lyon"},
        {StartEdit::Zip, "69000"},   {StartEdit::pays, "France"}};
    // Each field is changed and then left, as typing in a box and leaving it would do. The reload
    // test later expects the names back in capitals.
    for (auto [edit, text] : fields) {
      edit_change(s, view, edit, text);
      edit_exit(s, edit);
    }
  }
  // The accented folder under Dossier_files, plus the accented name and ".160".
  std::string work_file() const { return folder + "/" + kName + ".160"; }
};

TEST_F(AccentedFolderTest, AWorkFileIsCreatedSavedExportedAndLoadedThere) {
  ASSERT_TRUE(Dossier_files_pret(s, view));
  BitBtn_creerClick(s, view, work_file());
  ASSERT_TRUE(text_file::exists(work_file()));
  EXPECT_EQ(s.files.Chemin_fichier, work_file());
  EXPECT_EQ(s.start.Label_nomfichier, "Fichier : " + kShownName + ".160");
  ASSERT_TRUE(s.start.BitBtn_OK_enabled);
  // OK opens the log, after which the caption must hold the shown name followed by " - (".
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_NE(s.display.caption.find("  " + kShownName + ".160 - ("), std::string::npos)
      << s.display.caption;

  s.Grille.setCell(QsoTable::Call, 1, "G3XYZ");
  s.log.Modifie = true;
  ASSERT_TRUE(Sauve_fichier(s, view, s.files.Chemin_fichier));
  EXPECT_FALSE(s.log.Modifie);

  // Export writes .TXT, .ADI and .LOG beside the work file and records the .LOG as
  // Chemin_cabrillo. Its one info message names the files and the folder converted from UTF-8.
  ASSERT_TRUE(ExportADIF1Click(s, view));
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_TRUE(text_file::exists(folder + "/" + kName + ext)) << ext;
  EXPECT_EQ(s.files.Chemin_cabrillo, folder + "/" + kName + ".LOG");
  ASSERT_EQ(view.infos.size(), 1u);
  // The files as they are named on disk, and their folder.
  EXPECT_NE(view.infos[0].find(text::from_utf8(kName) + ".ADI"), std::string::npos) << view.infos[0];
  EXPECT_NE(view.infos[0].find(text::from_utf8(folder)), std::string::npos) << view.infos[0];

  // A fresh start in the same program folder loads it back.
  FakeClock clock2;
  // A second session on the same program folder loads the file. No beep and no error mean the
  // accented path was found and read.
  Session t{clock2};
  start_window_create(t, dir.file(kProgram), NoZone(), NoDrives());
  t.Grille.writeHeaders();
  reset_log(t);
  SpeedButton_fichier_chargerClick(t, view, work_file());
  EXPECT_EQ(view.beeps, 0);
  EXPECT_EQ(t.station.nom, "L\xC9GER");
  EXPECT_EQ(t.station.prenom, "ANDR\xC9");
  EXPECT_EQ(t.Grille.cell(QsoTable::Call, 1), "G3XYZ");
  EXPECT_EQ(t.start.Label_nomfichier, "Fichier charg\xE9: " + kShownName + ".160");
  EXPECT_TRUE(t.start.BitBtn_OK_enabled);
  EXPECT_TRUE(view.errors.empty()) << view.errors.front();
}

TEST_F(AccentedFolderTest, TheBackupCopyGoesIntoAnAccentedFolder) {
  BitBtn_creerClick(s, view, work_file());
  const std::string usb = dir.file("Cl\xC3\xA9 USB");
  fs::create_directory(os::to_path(usb));
  // Both forms of the combo text, with and without "/ Removable", must put a copy holding the work
  // file's bytes in the accented folder.
  for (const std::string& combo : {usb, usb + "/ Removable"}) {
    fs::remove(os::to_path(usb + "/" + kName + ".160"));
    s.start.ComboBox_save_text = combo;
    Sauve_secours(s, view);
    EXPECT_EQ(read_file(usb + "/" + kName + ".160"), read_file(work_file())) << combo;
  }
  EXPECT_TRUE(view.errors.empty());
}

// A mail window host whose timer and close calls do nothing, so that Prepare_mail can run without
// a window.
struct NoHost : MailWindowHost {
  void stopTimer() override {}
  void startTimer() override {}
  void closeMailWindow() override {}
};

TEST_F(AccentedFolderTest, TheMailAttachesTheCabrilloLogWrittenThere) {
  BitBtn_creerClick(s, view, work_file());
  s.station.email_envoi = "f6abc@example.org";
  MailForm form;
  NoHost host;
  // The attachment must be the .LOG beside the work file, must exist on disk, and must show in
  // Panel_PJ under its Windows-1252 name.
  Prepare_mail(s, form, view, host);
  EXPECT_EQ(form.message.attachment, folder + "/" + kName + ".LOG");
  EXPECT_TRUE(text_file::exists(form.message.attachment));
  EXPECT_EQ(text::trim(form.Panel_PJ), kShownName + ".LOG");
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(AccentedFolderTest, MessagesShowTheAccentedPathInTheWindowsCodePage) {
  const std::string missing = folder + "/absent/" + kName + ".LOG";
  // Writing into a missing folder must throw IoError, whose text shows the path in Windows-1252.
  try {
    text_file::write_or_throw(missing, "x");
    FAIL() << "written into a missing folder";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("Donn\xE9" "es/absent/" + kShownName + ".LOG"),
              std::string::npos)
        << e.what();
  }
  // With the Files folder under the program folder removed, Dossier_files_pret fails with one
  // message naming that folder.
  fs::remove_all(os::to_path(s.files.Dossier_files));
  EXPECT_FALSE(Dossier_files_pret(s, view));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("T\xE9l\xE9" "chargements/KOVA/Files"), std::string::npos)
      << view.errors[0];
}

// A name with letters Windows-1252 lacks (o double acute) is shown as the system spells it,
// in the file line, the welcome back, the caption and the export's message.
TEST_F(AccentedFolderTest, AHungarianFileNameIsShownAsTheSystemSpellsIt) {
  const std::string name = "gy\xC5\x91ri_napl\xC3\xB3";
  const std::u32string shown = U"gy\u0151ri_napl\u00F3";
  const std::string path = folder + "/" + name + ".160";
  BitBtn_creerClick(s, view, path);
  ASSERT_TRUE(text_file::exists(path));
  // shown_unicode turns displayed text into code points, so the o with double acute, which
  // Windows-1252 cannot hold, can be searched for.
  auto shows_name = [&](const std::string& text) {
    return text::shown_unicode(text).find(shown) != std::u32string::npos;
  };
  EXPECT_TRUE(shows_name(s.start.Label_nomfichier)) << s.start.Label_nomfichier;
  ASSERT_TRUE(BitBtn_OKClick(s, view));
  EXPECT_TRUE(shows_name(s.display.caption)) << s.display.caption;
  ASSERT_TRUE(ExportADIF1Click(s, view));
  ASSERT_EQ(view.infos.size(), 1u);
  EXPECT_TRUE(shows_name(view.infos[0])) << view.infos[0];

  // Reopening the last file fills the welcome label, the fourth place where the name must show.
  s.files.Dernier_fichier = path;
  ASSERT_TRUE(Rouvre_dernier_fichier(s, view));
  EXPECT_TRUE(shows_name(s.start.Label_bienvenue)) << s.start.Label_bienvenue;
}

}  // namespace
