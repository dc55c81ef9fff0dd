#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "config/language.h"
#include "session/session.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui_fixture.h"

namespace {

using ExportButtonsTest = ProgramFixture;

// The box says in the interface language what was written, in which folder, and names
// each file as it is on disk, letter case included.
TEST_F(ExportButtonsTest, TheExportButtonWritesTheThreeFilesBesideTheWorkFile) {
  createLogAndEnter("Nuit_f6abc");
  Session& s = program->session();
  const struct Case {
    int langue;
    const char* what;  // how the language calls the files written
  } cases[] = {{1, "Fichier texte (TXT)"}, {2, "Text file (TXT)"}, {3, "Textdatei (TXT)"},
               {4, "Tekstbestand (TXT)"}, {5, "Sz\u00f6vegf\u00e1jl (TXT)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langue);
    ASSERT_TRUE(choose_language(s, program->view(), c.langue));
    boxes.texts.clear();
    QTest::mouseClick(program->logWindow().findChild<QToolButton*>("EcrireLog"), Qt::LeftButton);
    ASSERT_EQ(boxes.texts.size(), 1);
    const QStringList lines = boxes.texts[0].split(QRegularExpression("[\r\n]+"));
    ASSERT_EQ(lines.size(), 5) << boxes.texts[0].toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.what))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QString::fromStdString(s.files.Dossier_files)))
        << lines[1].toStdString();
    for (int i = 2; i < 5; ++i) {
      const std::string named = lines[i].trimmed().toStdString();
      EXPECT_TRUE(std::filesystem::exists(s.files.Dossier_files + "/" + named)) << named;
    }
    EXPECT_EQ(lines[2].trimmed(), "Nuit_f6abc.TXT");
  }
}

TEST_F(ExportButtonsTest, ContactsWithoutATimeAreNamedInTheInterfaceLanguageFirst) {
  enterActiveLog("f6abc");
  Session& s = program->session();
  // A log from an edited work file: contact 2 has lost its time.
  QsoTable& g = s.Grille;
  const char* rows[][10] = {
      {"06/12/2026", "21:34", "1", "G3XYZ", "599", "JOHN", "ALPHA-CW", "12", "", ""},
      {"06/12/2026", "", "2", "DL1ABC", "599", "HANS", "NM", "", "", ""},
  };
  g.setRowCount(4);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 10; ++c) g.setCell(c, r + 1, rows[r][c]);
  g.setCell(QsoTable::QsoNr, 3, "3");
  g.setCurrent(QsoTable::Call, 3);
  // Hungarian: its texts are in code page 1250.
  ASSERT_TRUE(choose_language(s, program->view(), 5));
  LogWindow& w = program->logWindow();
  auto press_ctrl_e = [&] {
    // The offscreen platform gives the focus back to no window after a message box.
    w.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  };
  const std::string base = s.files.Dossier_files + "/f6abc";

  boxes.answer({QMessageBox::Cancel});
  ASSERT_NO_FATAL_FAILURE(press_ctrl_e());
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(boxes.texts[0],
            QString::fromUtf8("Ezeknek a QSO-knak nincs olvasható dátuma vagy időpontja: 2\n\n"
                              "OK: a fájlok nélkülük készülnek el. "
                              "Mégse: előbb kijavíthatja őket."));
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_FALSE(std::filesystem::exists(base + ext)) << ext;
  // The cursor waits on the time to type (the grid's rows start below the header row).
  EXPECT_EQ(w.grid()->currentIndex().row(), 2 - 1);
  EXPECT_EQ(w.grid()->currentIndex().column(), int(QsoTable::Time));

  boxes.answer({QMessageBox::Ok, QMessageBox::Ok});
  ASSERT_NO_FATAL_FAILURE(press_ctrl_e());
  ASSERT_EQ(boxes.texts.size(), 3);
  EXPECT_TRUE(boxes.texts[2].endsWith(QString::fromUtf8(
      "1 QSO olvasható dátum vagy időpont nélkül: kimaradt a TXT, ADI és LOG fájlokból")))
      << boxes.texts[2].toStdString();
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_TRUE(std::filesystem::exists(base + ext)) << ext;
}

}  // namespace
