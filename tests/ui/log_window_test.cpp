/*
 * Exercises the log window through the whole program fixture: the start-up folders and grid
 * headings, the hand-over from the start window and back, the toolbar icons, the clock writing the
 * entry row, the switch to deferred entry, closing with unsaved changes, font resizing and Save
 * As. Each test builds the program over a temporary program folder, enters a log where needed, and
 * checks the session's state, the files under Files and the widgets' texts.
 */
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "session/session.h"
#include "session/work_file.h"
#include "ui/about_box.h"
#include "ui/qt_view.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

using LogWindowUiTest = ProgramFixture;

TEST_F(LogWindowUiTest, StartsWithTheStartWindowAndTheFoldersInPlace) {
  program->start();
  Session& s = program->session();
  EXPECT_TRUE(program->startWindow().isVisible());
  EXPECT_FALSE(program->logWindow().isVisible());
  // The program folder is the temporary folder with a trailing slash, and starting creates Files
  // and Langues inside it.
  EXPECT_EQ(s.files.Dossier_programme, dir.path() + "/");
  EXPECT_TRUE(QDir(QString::fromStdString(dir.file("Files"))).exists());
  EXPECT_TRUE(QDir(QString::fromStdString(dir.file("Langues"))).exists());
  EXPECT_EQ(program->startWindow().findChild<QLabel*>("Label_version")->text(), "Version V 3.4.0.0");
  // A writable program folder keeps everything: the about box says so.
  EXPECT_EQ(program->aboutBox().findChild<QLabel*>("Label_installation")->text(),
            QString::fromUtf8("Installation portable : r\u00e9glages et fichiers dans ") +
                QString::fromStdString(dir.path() + "/"));
  // The header row and the design's entry row.
  QHeaderView* header = program->logWindow().grid()->horizontalHeader();
  QAbstractItemModel* model = program->logWindow().grid()->model();
  // The headings in the interface language.
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Jour");
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Indicatif");
  EXPECT_EQ(header->count(), 10);
  // The view's first row is the entry row, already holding the 599 report in column 4.
  EXPECT_EQ(model->index(0, 4).data().toString(), "599");
}

TEST_F(LogWindowUiTest, OkHandsOverToTheLogWindowWithItsCaption) {
  createLogAndEnter("f6abc");
  EXPECT_FALSE(program->startWindow().isVisible());
  EXPECT_TRUE(program->logWindow().isVisible());
  // Right after the log is created, the title holds the work file's name and a count of 1 QSO.
  EXPECT_EQ(program->logWindow().windowTitle(), "KOVA 160z - Log CW 160 m  f6abc.160 - (1 QSO)");
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
  EXPECT_TRUE(program->startWindow().isVisible());
  EXPECT_FALSE(program->logWindow().isVisible());
}

// The toolbar's icons are looked up only once drawn; drawn, they are the style's own.
TEST_F(LogWindowUiTest, ToolbarButtonsDrawTheStylesStandardIcons) {
  createLogAndEnter();
  const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
      {"Retour", QStyle::SP_ArrowBack},
      {"SaveBtn", QStyle::SP_DialogSaveButton},
      {"Mode_differe", QStyle::SP_MediaPause},
      {"BitBtn_quit", QStyle::SP_DialogCloseButton},
  };
  for (const auto& [name, which] : buttons) {
    SCOPED_TRACE(name);
    auto* button = program->logWindow().findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr);
    const QImage want = button->style()->standardIcon(which).pixmap(16, 16).toImage();
    // A null expected image would make the comparison below say nothing, so it fails first.
    ASSERT_FALSE(want.isNull());
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage(), want);
  }
}

TEST_F(LogWindowUiTest, ClockWritesTheEntryRowOnlyWhileTheCursorIsOnIt) {
  createLogAndEnter();
  Session& s = program->session();
  QsoTable& g = s.Grille;
  // Row 1 is the older contact and row 2 the entry row; with the cursor on row 1 a tick must write
  // neither row.
  g.setRowCount(3);  // one older contact above the entry row
  g.setCurrent(QsoTable::Call, 1);
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  ASSERT_TRUE(waitForClockTick());
  EXPECT_EQ(g.cell(QsoTable::Time, 2), "");
  EXPECT_EQ(g.cell(QsoTable::Time, 1), "");
  // With the cursor moved onto the entry row, the next tick writes the fixture clock's time and
  // day there.
  g.setCurrent(QsoTable::Call, 2);
  ASSERT_TRUE(waitForClockTick());
  EXPECT_EQ(g.cell(QsoTable::Time, 2), "21:34");
  EXPECT_EQ(g.cell(QsoTable::Day, 2), "06/12/2026");
  EXPECT_TRUE(program->logWindow().findChild<QLabel*>("Label2")->text().startsWith("F6ABC, KOVA : "));
}

TEST_F(LogWindowUiTest, DeferredEntryEmptiesTheEntryRowsTime) {
  createLogAndEnter();
  Session& s = program->session();
  s.Grille.setCell(QsoTable::Time, 1, "21:34");
  auto* differe = program->logWindow().findChild<QToolButton*>("Mode_differe");
  auto* direct = program->logWindow().findChild<QToolButton*>("Mode_direct");
  // Real-time entry is on at start, so the button that turns it on is disabled.
  EXPECT_FALSE(direct->isEnabled());
  QTest::mouseClick(differe, Qt::LeftButton);
  // The switch shows one box, answered by the fixture.
  EXPECT_EQ(boxes.texts.size(), 1);
  EXPECT_FALSE(s.log.Temps_reel);
  EXPECT_EQ(s.Grille.cell(QsoTable::Time, 1), "");
  EXPECT_TRUE(direct->isEnabled());
  EXPECT_FALSE(differe->isEnabled());
}

TEST_F(LogWindowUiTest, CloseWithUnsavedChangesAnsweredCancelKeepsTheWindow) {
  createLogAndEnter();
  Session& s = program->session();
  s.log.Modifie = true;
  // Cancel makes close() return false and keeps the window and the unsaved mark.
  boxes.answer({QMessageBox::Cancel});
  EXPECT_FALSE(program->logWindow().close());
  EXPECT_TRUE(program->logWindow().isVisible());
  EXPECT_TRUE(s.log.Modifie);
  // Yes saves, so close() succeeds and Modifie is cleared.
  boxes.answer({QMessageBox::Yes});
  EXPECT_TRUE(program->logWindow().close());
  EXPECT_FALSE(s.log.Modifie);
}

TEST_F(LogWindowUiTest, FontButtonsResizeTheGrid) {
  createLogAndEnter();
  auto* up = program->logWindow().findChild<QToolButton*>("SpeedButton_fontup");
  auto* down = program->logWindow().findChild<QToolButton*>("SpeedButton_Fontdwn");
  program->session().grid_layout.font_size = 10;
  // From 10 points, three clicks give 13 points and rows 26 pixels high; one click on the down
  // button then gives 10 points and 16 pixels, the default that Ctrl+0 also gives.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
  QTableView* grid = program->logWindow().grid();
  EXPECT_EQ(grid->font().pointSize(), 13);
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 26);
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(grid->font().pointSize(), 10);
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 16);
}

TEST_F(LogWindowUiTest, SaveAsWritesTheLogUnderTheWholeChosenNameAndGoesOnInIt) {
  createLogAndEnter("F6ABC");
  // The first file's content is kept, to show that Save As leaves it untouched.
  const std::string first = read_file(dir.file("Files/F6ABC.160"));
  QString title;
  program->view().chooseSavePath = [&](const QString& t, const QString&) {
    title = t;
    // The chosen name has no .160; the log is expected under the whole name with .160 added,
    // F6ABC.2026.160.
    return QString::fromStdString(dir.file("Files/F6ABC.2026"));
  };
  program->session().log.Modifie = true;
  program->logWindow().findChild<QAction*>("Enregistrersous1")->trigger();
  EXPECT_EQ(title, "Enregistrer sous");
  // No box is expected during Save As.
  EXPECT_TRUE(boxes.texts.isEmpty());
  EXPECT_EQ(read_file(dir.file("Files/F6ABC.2026.160")), work_file_text(program->session()));
  EXPECT_EQ(read_file(dir.file("Files/F6ABC.160")), first);
  EXPECT_EQ(program->logWindow().windowTitle(),
            "KOVA 160z - Log CW 160 m  F6ABC.2026.160 - (1 QSO)");
  // The window goes on in the new file, named in the title, with nothing left unsaved.
  EXPECT_FALSE(program->session().log.Modifie);
}

}  // namespace
