// The program as the package installs it: started from a read-only copy of the package's
// files, with HOME an empty folder. It is run by installed_package_test.sh, which builds
// and extracts the package, runs this as a user who cannot write there, and checks
// afterwards that nothing under the extracted root changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "shell/start_window_logic.h"
#include "ui/about_box.h"
#include "ui/log_window.h"
#include "ui/program_folders.h"
#include "ui/reference_update_runner.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

std::string env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

void type(const QString& keys) { typeAsOperator(keys); }

TEST(InstalledProgram, LogsExportsAndKeepsEverythingInTheUsersFolders) {
  const std::string root = env("KOVA_INSTALLED_ROOT");
  const std::string home = env("HOME");
  ASSERT_FALSE(root.empty());
  ASSERT_FALSE(home.empty());
  // The program folder as the program finds it: the folder of the executable the command
  // on the path leads to.
  const QString exe = QFileInfo(QString::fromStdString(root + "/usr/bin/KOVA_160Z")).canonicalFilePath();
  ASSERT_FALSE(exe.isEmpty());
  const ProgramFolders folders = program_folders_of(QFileInfo(exe).absolutePath());
  EXPECT_EQ(folders.program, root + "/usr/share/kova160");
  ASSERT_FALSE(folders.program_writable);

  FakeClock clock;
  FailingDownloader downloader;
  MemoryPasswordStore passwords;
  BoxAnswerer boxes;
  ProgramServices services;
  services.downloader = &downloader;
  services.passwords = &passwords;
  Program program(folders, clock, services);
  ASSERT_TRUE(program.ready());
  Session& s = program.session();
  const std::string data = home + "/.local/share/kova160/";
  const std::string documents = home + "/Documents/KOVA160";
  EXPECT_TRUE(s.files.installe);
  EXPECT_EQ(s.files.Dossier_utilisateur, data);
  EXPECT_EQ(s.files.Dossier_files, documents);
  // The shipped lists were copied for the user, and read.
  EXPECT_TRUE(std::filesystem::exists(data + "KOVA_CLUBS.txt"));
  EXPECT_TRUE(std::filesystem::exists(data + "KOVA_OFF_STN.txt"));
  EXPECT_FALSE(s.start.Classe_items.empty());

  StartControls& c = s.start;
  c.call = s.station.indicatif = "F6ABC";
  c.Prenom = c.nom = c.nr_club = c.Ville = c.Zip = c.pays = "X";
  BitBtn_creerClick(s, program.view(), s.files.Dossier_files + "/f6abc.160");
  program.start();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return downloader.tries >= 2 && !program.referenceUpdate().running() &&
               !QApplication::activeModalWidget();
      },
      kPatienceMs));
  boxes.texts.clear();
  auto* ok = program.startWindow().findChild<QPushButton*>("BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  QTest::mouseClick(ok, Qt::LeftButton);

  LogWindow& w = program.logWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  s.start.Edit_email.clear();
  type("g3xyz john alpha-cw 12\r");
  QTest::mouseClick(w.findChild<QToolButton*>("EcrireLog"), Qt::LeftButton);
  // The about box says where the files go.
  const QString layout = program.aboutBox().findChild<QLabel*>("Label_installation")->text();
  EXPECT_TRUE(layout.contains(QString::fromStdString(documents))) << layout.toStdString();

  QSignalSpy finished(&program, &Program::finished);
  QTest::mouseClick(w.findChild<QToolButton*>("BitBtn_quit"), Qt::LeftButton);
  EXPECT_EQ(finished.count(), 1);
  // Only the export's report box showed: no folder or file failed.
  EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join("\n").toStdString();

  const std::string work = text_file::read_all(documents + "/f6abc.160");
  EXPECT_NE(work.find("G3XYZ\r\n599\r\nJOHN\r\n"), std::string::npos);
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_TRUE(std::filesystem::exists(documents + "/f6abc" + ext)) << ext;
  EXPECT_NE(text_file::read_all(data + "KOVA_160.ini").find("[Langage]"), std::string::npos);
}

}  // namespace
