#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <future>

#include "session/session.h"
#include "support/temp_dir.h"
#include "ui/log_window.h"
#include "ui_fixture.h"

namespace {

class PartialCallsWindowTest : public ProgramFixture {
 protected:
  void type(const QString& keys) { typeAsOperator(keys); }
  // The log window ready for keys, the master list in place.
  void enterLog() {
    enterActiveLog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program->masterListLoading(); }, kPatienceMs));
  }
  QListWidget* strip() { return program->logWindow().findChild<QListWidget*>("Calls_Partiels"); }
  const QsoTable& grid() { return program->session().Grille; }
  // Every call the strip shows lies whole inside it, and the next match would not fit.
  void expectWholeCalls() {
    QListWidget* s = strip();
    ASSERT_GT(s->count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return s->visualItemRect(s->item(s->count() - 1)).right() < s->viewport()->width();
    }, kPatienceMs)) << "last call cut at width " << s->viewport()->width();
    for (int i = 0; i < s->count(); ++i)
      EXPECT_TRUE(s->viewport()->rect().contains(s->visualItemRect(s->item(i))))
          << s->item(i)->text().toStdString();
    const std::vector<std::string>& all = program->session().display.Calls_Partiels;
    if (static_cast<std::size_t>(s->count()) < all.size()) {
      const QFontMetrics m(s->font());
      const int next = m.horizontalAdvance(QString::fromStdString(all[s->count()]));
      EXPECT_GT(s->visualItemRect(s->item(s->count() - 1)).right() + next,
                s->viewport()->width());
    }
  }
  // The label's whole text lies within it, wrapped if need be.
  static void expectWholeText(QLabel* label) {
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
    EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
  }
};

// Holds the reading of the master list back until let go, as a slow disk would; lets it
// go at the latest when the test ends, so that the program's worker can end.
class HeldBackMasterList {
 public:
  MasterListLoader::Reader reader() {
    return [go = go_](const std::string& path) {
      go.wait();
      return read_master_list(path);
    };
  }
  void letGo() {
    if (!let_go_) release_.set_value();
    let_go_ = true;
  }
  ~HeldBackMasterList() { letGo(); }

 private:
  std::promise<void> release_;
  std::shared_future<void> go_ = release_.get_future().share();
  bool let_go_ = false;
};

// A call typed while the master list's index is still being built gets the log's matches
// (none yet) and no more; F12 and Ctrl+F12 find nothing to take or say. Once the index
// lands, the strip shows its matches for the call being typed, without a key, and F12
// takes the first.
TEST_F(PartialCallsWindowTest, CallTypedWhileTheMasterListIsReadMeetsItWhenItLands) {
  HeldBackMasterList held;
  master_list_reader = held.reader();
  program.reset();
  ProgramFixture::SetUp();
  enterActiveLog();
  ASSERT_TRUE(program->masterListLoading());
  type("f5a");
  EXPECT_EQ(strip()->count(), 0);
  EXPECT_EQ(program->session().refs.aides.master.size(), 0u);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12, Qt::ControlModifier);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "F5A");

  held.letGo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->count() > 0; }, kPatienceMs));
  EXPECT_FALSE(program->masterListLoading());
  EXPECT_GT(program->session().refs.aides.master.size(), 1000u);
  for (int i = 0; i < strip()->count(); ++i)
    EXPECT_TRUE(strip()->item(i)->text().contains("F5A")) << strip()->item(i)->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), editor);  // the typing goes on where it was
  EXPECT_EQ(editor->text(), "F5A");
  const QString first = strip()->item(0)->text();
  QTest::keyClick(editor, Qt::Key_F12);
  EXPECT_EQ(grid().cell(QsoTable::Call, 1), first.toStdString());
}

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
  expectWholeCalls();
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

// At any width of the window, down to a small laptop's screen and below, the history
// message shows whole (wrapped when it must) and the strip shows whole calls only.
TEST_F(PartialCallsWindowTest, StatusTextsAndStripShowWholeTextsAtEveryWidth) {
  write_file(dir.file("KOVA_HISTORIQUE.TXT"), "CALL,NAME,CLUB,NUMBER\r\nG3XYZ,JOHN,ALPHA-CW,12\r\n");
  program.reset();
  ProgramFixture::SetUp();
  enterLog();
  type("g3xyz\r");
  LogWindow& w = program->logWindow();
  auto* status = w.findChild<QLabel*>("Statictext1");
  ASSERT_TRUE(status->text().contains("historique"));
  const int widths[] = {1366, 1024, 800, 640};
  auto narrow_to = [&](int width) {
    w.resize(width, 700);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.width() <= std::max(width, w.minimumWidth()) && status->height() > 0; },
        kPatienceMs));
  };
  for (int width : widths) {
    SCOPED_TRACE(width);
    narrow_to(width);
    // The strip grows a line for a message that needs it: wait for the layout to follow.
    (void)QTest::qWaitFor([&] {
      const QRect room = status->contentsRect();
      return status->fontMetrics()
                 .boundingRect(room, Qt::TextWordWrap, status->text())
                 .height() <= room.height();
    }, kPatienceMs);
    expectWholeText(status);
  }
  type("\rf5a");
  ASSERT_GT(program->session().display.Calls_Partiels.size(), 3u);
  for (int width : widths) {
    SCOPED_TRACE(width);
    narrow_to(width);
    expectWholeCalls();
  }
}

}  // namespace
