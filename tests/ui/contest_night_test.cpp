// A contest night at the keyboard in the real windows: contacts, saves, exports, a reload
// and the end of the program, each reached as the operator reaches it.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui/qso_table_model.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

const char* const kUnsaved = "Le journal a \u00e9t\u00e9 modifi\u00e9. Enregistrer les modifications ?";

// Keys pressed one after the other; a menu that opens takes the next ones.
struct Key {
  int key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

// The row count the work file states (the line after its column count).
int rows_in_work_file(const std::string& path) {
  const std::string file = text_file::read_all(path);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(file.substr(start, end - start));
  const std::size_t cols_line = 66;  // 0-based: after the 66 lines of the header
  if (lines.size() <= cols_line + 1) return -1;
  return text::to_int_or(lines[cols_line + 1], -1);
}

class ContestNightTest : public ProgramFixture {
 protected:
  Session& s() { return program->session(); }
  // A log with the station's data complete in its file, so that it can be loaded again.
  void enterLog() {
    Station& st = program->session().station;
    st.prenom = st.nom = st.ville = st.zip = st.pays = "X";
    enterActiveLog("night");
    s().start.Edit_email.clear();
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  }
  // The offscreen platform gives the focus back to no window after a message box.
  void focusLog() {
    LogWindow& w = program->logWindow();
    w.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); }, 2000));
  }
  // Each key to the open menu, else to the focused widget.
  void press(std::initializer_list<Key> keys) {
    for (const Key& k : keys) {
      QWidget* target = QApplication::activePopupWidget();
      if (!target) target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.mods);
    }
  }
  void type(const QString& keys) { typeAsOperator(keys); }
  QsoGrid* grid() { return program->logWindow().grid(); }
  // Clicks the cell of the grid at that column and table row.
  void clickCell(int col, int row) {
    auto* model = program->logWindow().gridModel();
    const QRect cell = grid()->visualRect(model->indexOf(col, row));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // The object name of the highlighted item of the open menu; empty when none.
  QString highlighted() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->activeAction() ? menu->activeAction()->objectName() : QString();
  }
  bool asked(const char* question) { return boxes.texts.contains(QString::fromUtf8(question)); }
};

// Fichier > Quitter by keyboard asks nothing once the log is saved, however it was saved.
class QuitAfterASave : public ContestNightTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitAfterASave, AsksNothing) {
  enterLog();
  const std::string how = GetParam();
  if (how == "a completed contact") {
    type("g3xyz john alpha-cw 12\r");
    ASSERT_EQ(s().Grille.rowCount(), 3);
  } else if (how == "Fichier > Enregistrer") {
    type("g3xyz john");  // a contact begun: a real change, then saved
    ASSERT_TRUE(s().log.Modifie);
    press({{Qt::Key_F, Qt::AltModifier}, {Qt::Key_E}});
  } else if (how == "the export by its menu") {
    type("g3xyz john alpha-cw 12\r");
    press({{Qt::Key_X, Qt::AltModifier}, {Qt::Key_Return}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(focusLog());
  }  // else nothing typed after OK
  ASSERT_FALSE(s().log.Modifie) << "the log was saved";
  boxes.texts.clear();
  press({{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Q}});
  EXPECT_FALSE(asked(kUnsaved)) << boxes.texts.join(" | ").toStdString();
  EXPECT_TRUE(program->logWindow().closedForGood());
  EXPECT_FALSE(program->logWindow().isVisible());
}

INSTANTIATE_TEST_SUITE_P(ContestNight, QuitAfterASave,
                         ::testing::Values("nothing typed after OK", "a completed contact",
                                           "Fichier > Enregistrer", "the export by its menu"));

TEST_F(ContestNightTest, QuitAfterARealChangeAsksAndEachAnswerDoesWhatItSays) {
  const struct Case {
    QMessageBox::StandardButton answer;
    bool closes;
    bool saved;
  } cases[] = {{QMessageBox::Cancel, false, false},
               {QMessageBox::No, true, false},
               {QMessageBox::Yes, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TearDown();
    SetUp();
    enterLog();
    type("g3xyz john alpha-cw 12\r");
    type("dl1abc hans");  // not completed: not in the file yet
    boxes.texts.clear();
    boxes.answer({c.answer});
    press({{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Q}});
    EXPECT_TRUE(asked(kUnsaved)) << boxes.texts.join(" | ").toStdString();
    EXPECT_EQ(program->logWindow().closedForGood(), c.closes);
    EXPECT_EQ(program->logWindow().isVisible(), !c.closes);
    const std::string file = text_file::read_all(s().files.Chemin_fichier);
    EXPECT_NE(file.find("G3XYZ"), std::string::npos);
    EXPECT_EQ(file.find("DL1ABC") != std::string::npos, c.saved);
  }
}

// The export by keyboard shows its message whichever way it is reached, from the Fichier
// menu as from its own.
TEST_F(ContestNightTest, TheExportShowsItsMessageWhicheverWayItIsReached) {
  enterLog();
  type("g3xyz john alpha-cw 12\r");
  const struct Case {
    const char* how;
    std::vector<Key> keys;
    bool down_to_export = false;
  } cases[] = {
      {"Alt+F, Down..., Enter", {{Qt::Key_F, Qt::AltModifier}}, true},
      {"Alt+X, Enter", {{Qt::Key_X, Qt::AltModifier}, {Qt::Key_Return}}},
      {"Alt+F, X", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_X}}},
      {"Alt+F, Right, Right, Enter",
       {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Return}}},
      {"Alt+X, Down, Up, Enter",
       {{Qt::Key_X, Qt::AltModifier}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Enter}}},
      {"Ctrl+E", {{Qt::Key_E, Qt::ControlModifier}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_NO_FATAL_FAILURE(focusLog());
    boxes.texts.clear();
    std::filesystem::remove(s().files.Dossier_files + "/night.ADI");
    for (const Key& k : c.keys) press({k});
    if (c.down_to_export) {
      // Down through the open menu until the export is highlighted, then Enter.
      for (int i = 0; i < 10 && highlighted() != "ExportADIF1"; ++i) press({{Qt::Key_Down}});
      ASSERT_EQ(highlighted(), "ExportADIF1");
      press({{Qt::Key_Return}});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 2000));
    EXPECT_TRUE(boxes.texts.first().contains("night.ADI")) << boxes.texts.first().toStdString();
    EXPECT_TRUE(std::filesystem::exists(s().files.Dossier_files + "/night.ADI"));
  }
}

// Back to the start window, the same log loaded again and OK: the log and its file keep
// their rows.
TEST_F(ContestNightTest, AReloadedLogKeepsItsRows) {
  enterLog();
  type("g3xyz john alpha-cw 12\r");
  type("dl1abc hans nm\r");
  const std::string path = s().files.Chemin_fichier;
  const int rows = rows_in_work_file(path);
  ASSERT_EQ(rows, 4);
  ASSERT_EQ(s().Grille.rowCount(), rows);
  press({{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Return}});  // Retour Accueil
  StartWindow& start = program->startWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isVisible(); }, 2000));
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, 2000));
  start.choosePath = [&](StartWindow::FileChoice) { return QString::fromStdString(path); };
  auto* load = start.findChild<QAbstractButton*>("SpeedButton_fichier_charger");
  load->setFocus();
  QTest::keyClick(load, Qt::Key_Return);
  EXPECT_FALSE(asked(kUnsaved)) << "nothing was changed since the last contact";
  EXPECT_EQ(s().Grille.rowCount(), rows);
  auto* ok = start.findChild<QPushButton*>("BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->logWindow().isVisible(); }, 2000));
  ASSERT_TRUE(waitForClockTick());
  EXPECT_EQ(s().Grille.rowCount(), rows);
  EXPECT_EQ(rows_in_work_file(path), rows);
  EXPECT_FALSE(s().log.Modifie);
  // The next contact goes into the entry row, after the two.
  ASSERT_NO_FATAL_FAILURE(focusLog());
  type("f5aaa paul nm\r");
  EXPECT_EQ(s().Grille.cell(QsoTable::Call, 3), "F5AAA");
  EXPECT_EQ(rows_in_work_file(path), rows + 1);
}

// A forgotten contact inserted in real-time entry: its time is typed, reached by Shift+Tab
// from the call or by a click on its time cell.
TEST_F(ContestNightTest, AnInsertedContactGetsItsTimeInRealTimeEntry) {
  const struct Case {
    const char* how;
    bool click;
  } cases[] = {{"Shift+Tab from the call", false}, {"a click on the time", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TearDown();
    SetUp();
    enterLog();
    ASSERT_TRUE(s().log.Temps_reel);
    type("g3xyz john alpha-cw 12\r");
    clock.time = LocalTime{Date{2026, 12, 6}, 21, 50, 0};
    type("dl1abc hans nm\r");
    // Up to the second contact, Insert: the forgotten one goes above it.
    press({{Qt::Key_Up}});
    ASSERT_EQ(s().Grille.row(), 2);
    press({{Qt::Key_Insert}});
    ASSERT_EQ(s().Grille.rowCount(), 5);
    ASSERT_NO_FATAL_FAILURE(focusLog());
    ASSERT_EQ(s().Grille.row(), 2);
    ASSERT_EQ(s().Grille.col(), QsoTable::Call);
    type("oe1abc");
    if (c.click) {
      clickCell(QsoTable::Time, 2);
    } else {
      press({{Qt::Key_Backtab, Qt::ShiftModifier}});
    }
    EXPECT_EQ(s().Grille.col(), QsoTable::Time);
    EXPECT_EQ(s().Grille.row(), 2);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    type("2140");
    EXPECT_EQ(s().Grille.cell(QsoTable::Time, 2), "21:40");
    EXPECT_EQ(s().Grille.cell(QsoTable::Call, 2), "OE1ABC");
    EXPECT_EQ(s().Grille.col(), QsoTable::Call);  // a whole time takes the cursor on
    type(" fritz nm\r");
    EXPECT_EQ(s().Grille.cell(QsoTable::Name, 2), "FRITZ");
    EXPECT_EQ(s().Grille.cell(QsoTable::Time, 2), "21:40");
    EXPECT_EQ(s().Grille.cell(QsoTable::Call, 3), "DL1ABC");
    EXPECT_EQ(s().Grille.cell(QsoTable::Time, 3), "21:50");
  }
}

// The real-time entry row keeps the clock's day and time: neither Shift+Tab, a click nor
// the Down arrow reaches them.
TEST_F(ContestNightTest, TheRealTimeEntryRowKeepsTheClocksDayAndTime) {
  enterLog();
  type("g3xyz john alpha-cw 12\r");
  const int entry = s().Grille.lastRow();
  type("dl");
  press({{Qt::Key_Backtab, Qt::ShiftModifier}});
  EXPECT_EQ(s().Grille.col(), QsoTable::Call);
  clickCell(QsoTable::Time, entry);
  EXPECT_EQ(s().Grille.col(), QsoTable::Call);
  // From the contact's time above, Down leads to the entry row's call.
  clickCell(QsoTable::Time, entry - 1);
  ASSERT_EQ(s().Grille.col(), QsoTable::Time);
  press({{Qt::Key_Down}});
  EXPECT_EQ(s().Grille.row(), entry);
  EXPECT_EQ(s().Grille.col(), QsoTable::Call);
  EXPECT_EQ(s().Grille.cell(QsoTable::Call, entry), "DL");
}

}  // namespace
