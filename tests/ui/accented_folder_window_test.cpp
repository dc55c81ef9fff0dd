/*
 * Tests that the program, copied into a folder whose path holds accented letters, creates, exports
 * and reloads a work file named with accents. It also checks that the program copies that file to
 * a backup folder typed with accents, and that no input-output error is shown. SetUp replaces the
 * fixture's program with one started from the copy. startProgram gives every file choice the same
 * work path, so no dialog opens.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;

// The program unpacked into a folder with accents, its log kept in another one.
class AccentedFolderWindowTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The fixture's program is ended before its folder is copied, and a new one is started from
    // the copy.
    program.reset();
    // The literal is split so that c is not read as one more hex digit of \xA9; the same holds for
    // e in Données.
    folder = dir.file("T\xC3\xA9l\xC3\xA9" "chargements/KOVA");
    fs::create_directories(folder);
    fs::copy(KOVA_PROGRAM_DIR, folder, fs::copy_options::recursive);
    fs::remove_all(folder + "/Files");
    fs::remove(folder + "/KOVA_160.ini");
    work_file = folder + "/Files/Donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9 2026.160";
    startProgram();
  }
  void startProgram() {
    ProgramServices services;
    services.downloader = &downloader;
    program = std::make_unique<Program>(folder, clock, services);
    // The kind of choice is ignored: creating and loading both get work_file in place of a file
    // dialog.
    program->startWindow().choosePath = [this](StartWindow::FileChoice) {
      return QString::fromUtf8(work_file.c_str());
    };
    program->start();
    waitForUpdateReport(downloader.tries + 2);
  }
  template <typename W>
  W* startControl(const char* name) {
    W* w = program->startWindow().findChild<W*>(name);
    // EXPECT is used rather than ASSERT, because gtest's ASSERT macros only work in functions that
    // return void.
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::string folder;
  std::string work_file;
};

TEST_F(AccentedFolderWindowTest, AWorkFileNamedWithAccentsIsCreatedExportedAndLoaded) {
  // create_directory makes only the last level and returns true only for a new folder. So this
  // holds only once the program's start has made Files again.
  ASSERT_TRUE(fs::create_directory(folder + "/Files/Donn\xC3\xA9" "es"));
  Session& s = program->session();
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  c.Prenom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  s.station.prenom = s.station.nr_club = s.station.ville = s.station.zip = s.station.pays = "X";
  // The name holds the single byte C9, not UTF-8; the reload below expects it shown as LÉGER.
  c.nom = s.station.nom = "L\xC9GER";

  QTest::mouseClick(startControl<QPushButton>("BitBtn_creer"), Qt::LeftButton);
  ASSERT_TRUE(text_file::exists(work_file));
  EXPECT_EQ(startControl<QLabel>("Label_nomfichier")->text(),
            QString::fromUtf8("Fichier : été 2026.160"));
  auto* ok = startControl<QPushButton>("BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(program->logWindow().isVisible());
  const QString title = program->logWindow().windowTitle();
  EXPECT_TRUE(title.contains(QString::fromUtf8("  été 2026.160 - ("))) << title.toStdString();

  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("EcrireLog"), Qt::LeftButton);
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_TRUE(text_file::exists(folder + "/Files/Donn\xC3\xA9" "es/\xC3\xA9t\xC3\xA9 2026" + ext))
        << ext;
  // The export shows at least one message, and none of them may be an input-output error.
  EXPECT_FALSE(boxes.texts.isEmpty());
  for (const QString& text : boxes.texts)
    EXPECT_FALSE(text.contains(QString::fromUtf8("Erreur d'entr\u00e9" "e-sortie"))) << text.toStdString();

  // A new start of the program loads the file through the start window.
  program.reset();
  startProgram();
  boxes.texts.clear();
  QTest::mouseClick(startControl<QToolButton>("SpeedButton_fichier_charger"), Qt::LeftButton);
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
  EXPECT_EQ(startControl<QLineEdit>("nom")->text(), QString::fromUtf8("LÉGER"));
  EXPECT_EQ(startControl<QLineEdit>("call")->text(), "F6ABC");
  EXPECT_TRUE(startControl<QLabel>("Label_nomfichier")->text().endsWith(
      QString::fromUtf8(": été 2026.160")));
  EXPECT_TRUE(startControl<QPushButton>("BitBtn_OK")->isEnabled());
}

TEST_F(AccentedFolderWindowTest, ABackupFolderTypedWithAccentsReceivesTheCopy) {
  ASSERT_TRUE(fs::create_directory(folder + "/Files/Donn\xC3\xA9" "es"));
  // The backup folder lies outside the program's folder and has an accent of its own.
  const std::string usb = dir.file("Cl\xC3\xA9 USB");
  fs::create_directory(usb);
  Session& s = program->session();
  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  QTest::mouseClick(startControl<QPushButton>("BitBtn_creer"), Qt::LeftButton);

  auto* save = startControl<QComboBox>("ComboBox_save");
  save->lineEdit()->setFocus();
  save->lineEdit()->selectAll();
  // Typed a key at a time; the accented letter comes from the keyboard layout.
  for (QChar ch : QString::fromUtf8(usb.c_str()))
    QTest::sendKeyEvent(QTest::Click, save->lineEdit(), Qt::Key_unknown, QString(ch),
                        Qt::NoModifier);
  // The session's text follows each typed key, the accented letter included.
  EXPECT_EQ(c.ComboBox_save_text, usb);
  QTest::mouseClick(startControl<QPushButton>("BitBtn_OK"), Qt::LeftButton);
  ASSERT_TRUE(program->logWindow().isVisible());

  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("BitBtn_quit"), Qt::LeftButton);
  const std::string copy = usb + "/\xC3\xA9t\xC3\xA9 2026.160";
  ASSERT_TRUE(text_file::exists(copy));
  // Bye also saves into the program's Files folder: the copy holds the same log.
  EXPECT_EQ(read_file(copy), read_file(folder + "/Files/\xC3\xA9t\xC3\xA9 2026.160"));
  for (const QString& text : boxes.texts)
    EXPECT_FALSE(text.contains(QString::fromUtf8("Erreur d'entr\u00e9" "e-sortie"))) << text.toStdString();
}

}  // namespace
