/*
 * Covers four ways the program ends: Quit answered No, closing the start window, the Bye button,
 * and a Quit whose save fails. Each test marks the log as changed, queues the answers of the
 * coming message boxes with boxes.answer, and counts Program::finished with a QSignalSpy.
 * boxes.texts keeps every question shown, so its size tells whether a question was asked twice or
 * skipped.
 */
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ui/qt_view.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using ProgramEndTest = ProgramFixture;

TEST_F(ProgramEndTest, QuitAnsweredNoEndsTheProgramWithoutSaving) {
  createLogAndEnter();
  Session& s = program->session();
  const std::string saved = text_file::read_all(s.files.Chemin_fichier);
  // With Modifie set, the log counts as unsaved; the file read just before must stay byte for byte
  // the same after the No.
  s.Grille.setCell(QsoTable::Call, 1, "G4ABC");  // changed since the save
  s.log.Modifie = true;
  // Set up before the trigger, so that an emission during it is counted.
  QSignalSpy finished(program.get(), &Program::finished);
  boxes.answer({QMessageBox::No});
  program->logWindow().findChild<QAction*>("Quitter1")->trigger();
  EXPECT_EQ(boxes.texts.size(), 1);  // asked once, not again by the start window
  EXPECT_FALSE(program->logWindow().isVisible());
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(text_file::read_all(s.files.Chemin_fichier), saved);
}

TEST_F(ProgramEndTest, ClosingTheStartWindowOffersToSaveTheLogFirst) {
  createLogAndEnter();
  program->session().log.Modifie = true;
  // Retour leaves the log for the start window, whose closing is tested next.
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
  waitForUpdateReport(4);
  QSignalSpy finished(program.get(), &Program::finished);
  boxes.answer({QMessageBox::Cancel});
  // Cancel refuses the close, so close() returns false and finished is not emitted; the Yes that
  // follows saves, and the close goes through.
  EXPECT_FALSE(program->startWindow().close());
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(boxes.texts.size(), 1);
  boxes.answer({QMessageBox::Yes});
  EXPECT_TRUE(program->startWindow().close());
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(program->session().log.Modifie);
}

TEST_F(ProgramEndTest, ByeSavesAndEndsTheProgram) {
  createLogAndEnter("bye");
  program->session().log.Modifie = true;
  QSignalSpy finished(program.get(), &Program::finished);
  // Bye saves before it ends, so no question about unsaved changes comes up.
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("BitBtn_quit"), Qt::LeftButton);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(boxes.texts.isEmpty());  // saved first: no question
  EXPECT_FALSE(program->session().log.Modifie);
}

TEST_F(ProgramEndTest, AQuitWhoseSaveFailsLeavesWithTheLogSavedInAnotherFolder) {
  createLogAndEnter("lost");
  Session& s = program->session();
  s.log.Modifie = true;
  // With the work folder gone the save fails; the rescue folder is made first, because the path
  // chosen below lies inside it.
  std::filesystem::remove_all(s.files.Dossier_travail);  // the folder went away
  std::filesystem::create_directory(dir.file("rescue"));
  QString asked_title;
  // Replaces the file dialog: it records the title asked and answers with a path without an
  // extension.
  program->view().chooseSavePath = [&](const QString& title, const QString&) {
    asked_title = title;
    return QString::fromStdString(dir.file("rescue/lost"));
  };
  QSignalSpy finished(program.get(), &Program::finished);
  // Save the changes? Yes; the error; save in another folder? Yes.
  boxes.answer({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes});
  program->logWindow().findChild<QAction*>("Quitter1")->trigger();
  EXPECT_EQ(finished.count(), 1);
  ASSERT_EQ(boxes.texts.size(), 3);
  EXPECT_TRUE(boxes.texts[1].contains(QString::fromUtf8("Erreur d'entr\u00e9" "e-sortie")));
  EXPECT_EQ(asked_title, "Enregistrer sous");
  // The save adds the .160 extension, and the rescued file holds exactly the session's work-file
  // text.
  EXPECT_EQ(read_file(dir.file("rescue/lost.160")), work_file_text(s));
  EXPECT_FALSE(s.log.Modifie);
}

}  // namespace
