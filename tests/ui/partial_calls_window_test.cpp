#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "model/session.h"
#include "support/temp_dir.h"
#include "ui/log_window.h"
#include "ui_fixture.h"

namespace {

class PartialCallsWindowTest : public ProgramFixture {
 protected:
  void type(const QString& keys) { typeAsOperator(keys); }
  void enterLog() {
    enterActiveLog();
  }
  QListWidget* strip() { return program->logWindow().findChild<QListWidget*>("Calls_Partiels"); }
  const QsoTable& grid() { return program->session().Grille; }
};

TEST_F(PartialCallsWindowTest, TypedCallShowsMasterListMatchesAndF12TakesTheFirst) {
  enterLog();
  ASSERT_NE(strip(), nullptr);
  type("f");
  EXPECT_EQ(strip()->count(), 0);
  type("5a");
  ASSERT_GT(strip()->count(), 0);  // from the program folder's MASTER.SCP
  EXPECT_LE(strip()->count(), 16);
  for (int i = 0; i < strip()->count(); ++i)
    EXPECT_TRUE(strip()->item(i)->text().contains("F5A")) << strip()->item(i)->text().toStdString();
  // More calls than the strip's width holds: the first ones are whole, not clipped or
  // covered by a scroll bar.
  EXPECT_GT(strip()->visualItemRect(strip()->item(strip()->count() - 1)).right(),
            strip()->viewport()->width());
  EXPECT_TRUE(strip()->viewport()->rect().contains(strip()->visualItemRect(strip()->item(0))));
  EXPECT_EQ(strip()->viewport()->height(), strip()->height());
  const QString first = strip()->item(0)->text();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), first);
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), first.toStdString());
  EXPECT_EQ(strip()->item(0)->text(), first);  // shown first, as the typed call
}

TEST_F(PartialCallsWindowTest, StationOfTheHistoryComesWithItsExchange) {
  write_file(dir.file("KOVA_HISTORIQUE.TXT"), "CALL,NAME,CLUB,NUMBER\r\nG3XYZ,JOHN,ALPHA-CW,12\r\n");
  program.reset();
  ProgramFixture::SetUp();  // started again: the history is read at start
  enterLog();
  type("g3xyz\r");
  EXPECT_EQ(grid().cell(QsoTable::Name, 1), "JOHN");
  EXPECT_EQ(grid().cell(QsoTable::Club, 1), "ALPHA-CW");
  EXPECT_EQ(grid().cell(QsoTable::ClubNr, 1), "12");
  auto* status = program->logWindow().findChild<QLabel*>("Statictext1");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().contains("historique"));
  type("\r");  // checked: logged as it stands
  EXPECT_EQ(grid().rowCount(), 3);
}

}  // namespace
