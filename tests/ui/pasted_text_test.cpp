/*
 * Checks that text pasted with Ctrl+V reaches the core as one upper-case line in Windows-1252,
 * both in a station field of the start window and in a cell of the log grid. The kPasted table
 * pairs each pasted text with the bytes the core must then hold. The first test runs every row
 * through the same field. The second pastes a two-line name in the middle of a contact, logs it,
 * and then loads the saved work file into a fresh Session to see that the pasted line break did
 * not split the record.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "session/session.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "ui/log_window.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// What an operator pastes, and what the core then holds (capitals in upper-case fields).
const struct Pasted {
  // Printed with each failed check, to tell the cases apart.
  const char* name;
  QString text;
  // Each line break, tab or control character becomes one space, so CRLF gives two spaces; the
  // 32,000-character case checks that nothing is cut.
  std::string upper;
} kPasted[] = {
    {"LF", QString::fromUtf8("léger\nsecond"), "L\xC9GER SECOND"},
    {"CR", "a\rb", "A B"},
    {"CRLF", "a\r\nb", "A  B"},
    {"TAB", "a\tb", "A B"},
    {"ESC", QString("a") + QChar(0x1B) + "b", "A B"},
    {"NUL", QString("a") + QChar(0) + "b", "A B"},
    {"32,000 characters", QString(16000, 'x') + "\n" + QString(15999, 'y'),
     std::string(16000, 'X') + " " + std::string(15999, 'Y')},
    {"outside Windows-1252", QString::fromUtf8("中📻€"), "??\x80"},
};

class PastedTextTest : public ProgramFixture {
 protected:
  // Pastes with Ctrl+V into the widget that has the focus, as an operator does.
  static void paste(const QString& text) {
    // The text goes through the system clipboard, so the widget's own paste handling does the
    // cleaning, not a direct setText.
    QApplication::clipboard()->setText(text);
    // Read at the moment of the paste, because Return and space move the focus from cell to cell.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  }
  // One key at a time into whatever widget has the focus then, as a typed space or Return can move
  // it; '\r' is sent as the Return key.
  static void type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      if (*k == '\r')
        QTest::keyClick(target, Qt::Key_Return);
      else
        QTest::keyClick(target, *k);
    }
  }
  void showStartWindow() {
    program->start();
    waitForUpdateReport(2);
    StartWindow& w = program->startWindow();
    // Keys and focus reach the window only once it is active, so the wait comes before any typing.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  }
};

TEST_F(PastedTextTest, AStationFieldTakesAPastedTextAsOneLine) {
  showStartWindow();
  auto* nom = program->startWindow().findChild<QLineEdit*>("nom");
  ASSERT_NE(nom, nullptr);
  for (const Pasted& p : kPasted) {
    nom->setFocus();
    // Ctrl+A selects the whole field, so each case's paste replaces the previous case's text
    // instead of being added to it.
    QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
    paste(p.text);
    // The start record holds the pasted text at once; the station record gets it only after
    // Return.
    EXPECT_EQ(program->session().start.nom, p.upper) << p.name;
    EXPECT_EQ(nom->text(), toQt(p.upper)) << p.name;
    QTest::keyClick(nom, Qt::Key_Return);  // leaving the field stores it in the station
    EXPECT_EQ(program->session().station.nom, p.upper) << p.name;
  }
}

TEST_F(PastedTextTest, AGridCellTakesAPastedTextAsOneLineAndTheFileKeepsItsShape) {
  createLogAndEnter("paste");
  LogWindow& w = program->logWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, kPatienceMs));
  program->session().start.Edit_email.clear();
  const QsoTable& grid = program->session().Grille;

  // The space after the call moves to the next cell, so the paste below lands in the Name column.
  type("g3xyz ");
  ASSERT_EQ(grid.col(), QsoTable::Name);
  paste(QString::fromUtf8("HANS\nMÜLLER"));
  // The core holds the Windows-1252 byte, while the editor shows the same letter as Unicode.
  EXPECT_EQ(grid.cell(QsoTable::Name, 1), "HANS M\xDCLLER");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QString::fromUtf8("HANS MÜLLER"));
  // Club and number fill the rest of the exchange; Return logs the contact.
  type(" alpha-cw 12\r");
  ASSERT_EQ(grid.rowCount(), 3);

  // The contact is saved on its lines, and the file loads back with every value in place.
  const std::string path = program->session().files.Chemin_fichier;
  // The work file keeps one value per CRLF-ended line; a newline left in the name would add a line
  // and shift every value after it.
  std::string file = text_file::read_all(path);
  EXPECT_NE(file.find("\r\nG3XYZ\r\n599\r\nHANS M\xDCLLER\r\nALPHA-CW\r\n12\r\n"),
            std::string::npos);
  // A separate Session with its own clock and a scripted view loads the file, so the comparison
  // rests on what was written, not on the running program's grid; only files is copied, for the
  // folders.
  FakeClock clock2;
  Session loaded{clock2};
  loaded.files = program->session().files;
  ScriptedView view;
  Charge_fichier(loaded, view, path);
  EXPECT_EQ(loaded.Grille.rowCount(), 3);
  // Every column of the logged row must come back as the running program holds it.
  for (int c = 0; c < grid.colCount(); ++c)
    EXPECT_EQ(loaded.Grille.cell(c, 1), grid.cell(c, 1)) << c;
  EXPECT_EQ(loaded.station.indicatif, "F6ABC");
}

}  // namespace
