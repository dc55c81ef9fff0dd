#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "model/session.h"
#include "ui/log_window.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using ProgramEndTest = ProgramFixture;

TEST_F(ProgramEndTest, QuitAnsweredNoKeepsTheLogAndTheProgram) {
  createLogAndEnter();
  program->session().log.Modifie = true;
  QSignalSpy finished(program.get(), &Program::finished);
  boxes.answer({QMessageBox::No});
  program->logWindow().findChild<QAction*>("Quitter1")->trigger();
  EXPECT_TRUE(program->logWindow().isVisible());
  EXPECT_EQ(finished.count(), 0);
  EXPECT_TRUE(program->session().log.Modifie);
}

TEST_F(ProgramEndTest, ClosingTheStartWindowOffersToSaveTheLogFirst) {
  createLogAndEnter();
  program->session().log.Modifie = true;
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
  waitForUpdateReport(4);
  QSignalSpy finished(program.get(), &Program::finished);
  boxes.answer({QMessageBox::Cancel});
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
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("BitBtn_quit"), Qt::LeftButton);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(boxes.texts.isEmpty());  // saved first: no question
  EXPECT_FALSE(program->session().log.Modifie);
}

}  // namespace
