// What the windows give a screen reader, read through Qt's accessibility API as the AT-SPI
// bridge reads it: the name of every control, the cell being typed inside its table, the
// sentences said about the contest loop, and the keys a blind operator needs.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <vector>

#include "session/session.h"
#include "shell/start_window_logic.h"
#include "ui/clickable_label.h"
#include "ui/entry_sounds.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qso_grid.h"
#include "ui/radio_dialog.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

// What a screen reader calls a control: its captions (the labels it is the buddy of), then
// its name where that is not the caption again.
QString spoken_name(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  if (!i) return {};
  QStringList captions;
  for (const auto& [other, relation] : i->relations(QAccessible::Label))
    if (qobject_cast<QLabel*>(other->object())) captions << other->text(QAccessible::Name);
  const QString caption = captions.join(' ').simplified();
  const QString name = i->text(QAccessible::Name).simplified();
  if (name == caption) return caption;
  return (caption + ' ' + name).simplified();
}

// A control whose name is its value says what it holds and never what it is ("Nil", "B: KOVA
// 10W< P <150W"): a screen reader walking the window hears no caption for it. (A name the
// window gives, as a table's, is its own even where the value repeats it.)
bool named_only_by_value(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  const QString value = i ? i->text(QAccessible::Value).simplified() : QString();
  const QString name = i ? i->text(QAccessible::Name).simplified() : QString();
  return !value.isEmpty() && name == value && w->accessibleName().simplified() != name;
}

// The controls that Tab reaches in a window, with what a screen reader calls them.
std::vector<std::pair<QWidget*, QString>> focusable_controls(QWidget* window) {
  std::vector<std::pair<QWidget*, QString>> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window)) continue;
    QWidget* parent = w->parentWidget();
    if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
      continue;  // the box's own text field: the box is named
    if (w->focusProxy() && !w->isAncestorOf(w->focusProxy())) continue;  // stands for another
    if (qobject_cast<QAbstractItemView*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                           : nullptr))
      continue;  // a cell editor: named by its cell (see the grid's tests)
    out.emplace_back(w, spoken_name(w));
  }
  return out;
}

// The titled group a control sits in: a screen reader says it as the focus enters the group,
// so that two "Port" fields of two groups are told apart.
QString group_of(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* g = qobject_cast<QGroupBox*>(p); g && !g->title().isEmpty()) return g->title();
  return {};
}

// Fails on a control of the window without a name, named only by its value, or with the name
// of another of its group.
void expect_every_control_named(QWidget* window) {
  SCOPED_TRACE(window->objectName().toStdString());
  const auto controls = focusable_controls(window);
  EXPECT_GT(controls.size(), 3u);
  std::map<QString, QString> owner;
  for (const auto& [w, name] : controls) {
    const QString id = w->objectName() + " (" + w->metaObject()->className() + ")";
    EXPECT_FALSE(name.isEmpty()) << id.toStdString() << " has no name";
    EXPECT_FALSE(named_only_by_value(w)) << id.toStdString() << " is named only by its value "
                                         << name.toStdString();
    if (name.isEmpty()) continue;
    auto [at, fresh] = owner.emplace(group_of(w) + " / " + name, id);
    EXPECT_TRUE(fresh) << id.toStdString() << " and " << at->second.toStdString()
                       << " are both named " << name.toStdString();
  }
}

// Qt raises accessibility events only while a screen reader listens (the AT-SPI bus); here
// the tests read what the events would carry: the names and descriptions of the controls.
// screen_reader_bus_test.cpp hears the events themselves.
class ScreenReaderTest : public ProgramFixture {
 protected:
  Session& s() { return program->session(); }
  QWidget* focused() { return QApplication::focusWidget(); }
  QAccessibleInterface* focusedInterface() {
    return QAccessible::queryAccessibleInterface(focused());
  }
  std::string status_line() {
    return " / " + s().display.Statictext1 + " / " + s().display.spoken + " / " +
           focused()->metaObject()->className();
  }
  // What was last said about the focused control.
  QString said() { return focusedInterface()->text(QAccessible::Description); }
  void backToStart() {
    QTest::mouseClick(program->logWindow().findChild<QToolButton*>("Retour"), Qt::LeftButton);
    ASSERT_TRUE(program->startWindow().isVisible());
  }
  void openMailWindow() {
    s().station.email_envoi = "f6abc@example.org";
    s().station.smtp = s().start.Edit_smtp = "127.0.0.1";
    s().station.port = s().start.Edit_port = "587";
    QTest::keyClick(focused(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->mailWindow().isActiveWindow(); },
                                kPatienceMs));
  }
};

// Interface language 1 (French) or 2 (English), chosen with the start window's flag.
class ScreenReaderLanguageTest : public ScreenReaderTest,
                                 public ::testing::WithParamInterface<int> {
 protected:
  void enterLogInLanguage() {
    if (GetParam() == 2) {
      program->start();
      waitForUpdateReport(2);
      QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>("Image_G"),
                        Qt::LeftButton);
      ASSERT_EQ(s().station.langue, 2);
    }
    enterActiveLog();
  }
};

TEST_P(ScreenReaderLanguageTest, EveryControlOfEveryWindowHasItsOwnName) {
  enterLogInLanguage();
  expect_every_control_named(&program->logWindow());
  backToStart();
  expect_every_control_named(&program->startWindow());
  QTest::mouseClick(program->startWindow().findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
  program->logWindow().activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->logWindow().isActiveWindow(); },
                              kPatienceMs));
  openMailWindow();
  expect_every_control_named(&program->mailWindow());
  RadioDialog radio(s().radio.settings, s().textes, &program->logWindow());
  expect_every_control_named(&radio);
}

// The names come from the captions, tips and texts of the interface language.
TEST_P(ScreenReaderLanguageTest, NamesFollowTheInterfaceLanguage) {
  const struct {
    const char* call, * save, * grid, * backup;
  } names[] = {
      {"Call (ex: F6xxx/P/M...)", "Enregistrer (Ctrl+S)", "Journal des QSO",
       "Sauvegarde s\u00e9curit\u00e9 sur"},
      {"Call (e.g. G4xxx/P/M...)", "Save (Ctrl+S)", "QSO log", "Backup copy on"},
  };
  const auto& c = names[GetParam() - 1];
  enterLogInLanguage();
  LogWindow& log = program->logWindow();
  EXPECT_EQ(spoken_name(log.findChild<QToolButton*>("SaveBtn")), c.save);
  EXPECT_EQ(spoken_name(log.grid()), c.grid);
  backToStart();
  StartWindow& start = program->startWindow();
  EXPECT_EQ(spoken_name(start.findChild<QLineEdit*>("call")), c.call);
  EXPECT_EQ(spoken_name(start.findChild<QComboBox*>("ComboBox_save")), c.backup);
  EXPECT_EQ(spoken_name(start.findChild<ClickableLabel*>("Image_DL")), "Deutsch");
}

INSTANTIATE_TEST_SUITE_P(FrenchAndEnglish, ScreenReaderLanguageTest, ::testing::Values(1, 2));

// The cell being typed is a live text field of the grid, named by its column, its row the
// QSO number.
TEST_F(ScreenReaderTest, TheCellBeingTypedIsALiveFieldNamedByItsColumn) {
  enterActiveLog();
  QsoGrid* grid = program->logWindow().grid();
  const struct {
    const char* keys;
    const char* column;
    int col;
  } steps[] = {{"", "Indicatif", 3}, {"K1ABC\r", "Nom", 5}, {"JOHN\r", "Club", 6},
               {"ABC\r", "Num\u00e9ro de club", 7}, {"7\r", "Indicatif", 3}};
  int row = 1;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    typeAsOperator(step.keys);
    if (step.col == 3 && *step.keys) ++row;  // the contact was logged
    QAccessibleInterface* editor = focusedInterface();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(editor->text(QAccessible::Name), step.column);
    // Its parent lists it among its children: a screen reader takes an object its parent
    // does not list (index -1) for a dead one and says nothing of it.
    QAccessibleInterface* parent = editor->parent();
    ASSERT_NE(parent, nullptr);
    const int index = parent->indexOfChild(editor);
    ASSERT_GE(index, 0);
    EXPECT_EQ(parent->child(index), editor);
    EXPECT_TRUE(grid->isAncestorOf(qobject_cast<QWidget*>(editor->object())));
    EXPECT_EQ(grid->currentIndex().column(), step.col);
    EXPECT_EQ(s().Grille.cell(QsoTable::QsoNr, s().Grille.row()), std::to_string(row));
    // The row, unless Enter had something to say about the cell.
    if (!*step.keys) {
      EXPECT_EQ(editor->text(QAccessible::Description), "QSO " + QString::number(row));
    }
    ASSERT_NE(editor->textInterface(), nullptr);
    EXPECT_EQ(editor->textInterface()->text(0, editor->textInterface()->characterCount()),
              qobject_cast<QLineEdit*>(focused())->text());
  }
}

// Enter on a call says what was filled in and the points; a duplicate is said at once, with
// the score after it; F10 says the score again, Ctrl+F12 the partial calls.
TEST_F(ScreenReaderTest, TheContestLoopIsSaidAboutTheCellBeingTyped) {
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  enterActiveLog();
  typeAsOperator("F5XYZ\r");
  EXPECT_EQ(said(), "F5XYZ, France, 1 point");
  typeAsOperator("PAUL\rABC\r1\r");
  const QString score = said();
  EXPECT_TRUE(score.startsWith("score ")) << score.toStdString() << status_line();
  typeAsOperator("F5XYZ\r");
  EXPECT_TRUE(said().startsWith("F5XYZ, DOUBLON, 0 point. score ")) << said().toStdString()
                                                                      << status_line();
  // The duplicate's message stays in the status until the next call is typed.
  auto* status = program->logWindow().findChild<QLabel*>("Statictext1");
  EXPECT_NE(status->text().indexOf("DUPE"), -1);
  QTest::keyClick(focused(), Qt::Key_F10);
  EXPECT_TRUE(said().startsWith("score ")) << said().toStdString();
  typeAsOperator("F5X");
  EXPECT_EQ(status->text().indexOf("DUPE"), -1);
  QTest::keyClick(focused(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_NE(said().indexOf("F5XYZ"), -1) << said().toStdString();
}

// With no screen reader and no choice made the log is silent, with a screen reader it sounds;
// the QSO menu's item, picked by keyboard, turns the sounds on, and then a duplicate and an
// unknown club each play their own.
TEST_F(ScreenReaderTest, ADupeAndAnUnknownClubSoundOnceTheOperatorTurnsSoundsOn) {
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 0};
  enterActiveLog();
  EntrySounds* sounds = program->logWindow().sounds();
  typeAsOperator("F5XYZ\rPAUL\rABC\r1\r");
  typeAsOperator("F5XYZ\r");
  EXPECT_EQ(sounds->plays(), 0);
  auto* sons = program->logWindow().findChild<QAction*>("Sons");
  EXPECT_FALSE(sons->isChecked());
  // A screen reader starts listening: the sounds and the menu's mark follow it, and stop with it.
  bool screen_reader = true;
  program->logWindow().screenReaderRunning = [&] { return screen_reader; };
  typeAsOperator("F5XYZ\r");
  EXPECT_EQ(sounds->plays(), 1);
  EXPECT_EQ(sounds->lastPlayed(), EntrySound::Dupe);
  EXPECT_TRUE(sons->isChecked());
  screen_reader = false;
  typeAsOperator("G4ABC\rJOHN\rABC\r4\r");
  EXPECT_FALSE(sons->isChecked());
  EXPECT_EQ(s().sounds, SoundChoice::WithScreenReader);

  auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    QTest::keyClick(target ? target : QApplication::focusWidget(), key, mods);
  };
  auto highlighted = [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->activeAction() ? menu->activeAction()->objectName() : QString();
  };
  press(Qt::Key_Q, Qt::AltModifier);
  for (int i = 0; i < 20 && highlighted() != "Sons"; ++i) press(Qt::Key_Down);
  ASSERT_EQ(highlighted(), "Sons");
  press(Qt::Key_Return);
  EXPECT_EQ(s().sounds, SoundChoice::On);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, kPatienceMs));
  // Back to the cell being typed with the mouse, as an operator who sees it does.
  QsoGrid* grid = program->logWindow().grid();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->currentIndex()).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isAncestorOf(focused()); }, kPatienceMs));

  typeAsOperator("F5XYZ\r");
  EXPECT_EQ(sounds->plays(), 2);
  EXPECT_EQ(sounds->lastPlayed(), EntrySound::Dupe);
  typeAsOperator("K1ABC\rJOHN\rNOSUCH\r");
  EXPECT_EQ(sounds->plays(), 3);
  EXPECT_EQ(sounds->lastPlayed(), EntrySound::UnknownClub);
  // Each sound is a WAV file the player can read, played by an effect of the sound plugin.
  for (EntrySound sound : {EntrySound::Dupe, EntrySound::UnknownClub})
    EXPECT_TRUE(read_file(sounds->file(sound).toStdString()).starts_with("RIFF"));
  int players = 0;
  for (const QObject* child : sounds->children())
    players += QByteArray(child->metaObject()->className()) == "QSoundEffect" ? 1 : 0;
  EXPECT_EQ(players, 2);
}

// The clock's label changes every second; its name, what a screen reader is told, once a
// minute.
TEST_F(ScreenReaderTest, TheClockIsNamedToTheMinute) {
  clock.time = LocalTime{Date{2026, 12, 6}, 21, 34, 10};
  enterActiveLog();
  auto* line = program->logWindow().findChild<QLabel*>("Label2");
  ASSERT_TRUE(waitForClockTick());
  const QString named = line->accessibleName();
  EXPECT_NE(named.indexOf("21:34"), -1) << named.toStdString();
  for (int second : {11, 12, 13}) {
    clock.time.second = second;
    ASSERT_TRUE(waitForClockTick());
    EXPECT_NE(line->text().indexOf(QString("21:34:%1").arg(second)), -1);
    EXPECT_EQ(line->accessibleName(), named);  // set: the label's text raises no event
  }
  clock.time.minute = 35;
  ASSERT_TRUE(waitForClockTick());
  EXPECT_NE(line->accessibleName().indexOf("21:35"), -1);
}

TEST_F(ScreenReaderTest, TabLeavesTheMessageAndEscapeClosesTheMailWindow) {
  enterActiveLog();
  openMailWindow();
  MailWindow& mail = program->mailWindow();
  auto* memo = mail.findChild<QPlainTextEdit*>("Memo1");
  memo->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return memo->hasFocus(); }, kPatienceMs));
  const QString text = memo->toPlainText();
  QTest::keyClick(memo, Qt::Key_Tab);
  EXPECT_FALSE(memo->hasFocus());
  EXPECT_EQ(memo->toPlainText(), text);
  // The attachment's preview is a stop of the Tab order, named by its caption.
  auto* preview = mail.findChild<ClickableLabel*>("Image1");
  EXPECT_TRUE(preview->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(preview)->role(), QAccessible::Button);
  QTest::keyClick(focused(), Qt::Key_Escape);
  EXPECT_FALSE(mail.isVisible());
}

// A screen reader reads a field through its runs of text attributes: every letter lies in a
// run, the last one too, so that a call or an address is not said one letter short; a
// password is only stars.
TEST_F(ScreenReaderTest, EveryLetterOfAFieldLiesInARunAndAPasswordIsOnlyStars) {
  enterActiveLog();
  typeAsOperator("F5XYZ\rPAUL\rABC\r1\rG4ABC");
  std::vector<QLineEdit*> fields{qobject_cast<QLineEdit*>(focused())};  // the grid's cell
  ASSERT_NE(fields[0], nullptr);
  openMailWindow();
  MailWindow& mail = program->mailWindow();
  auto* password = mail.findChild<QLineEdit*>("Edit_mot_de_passe");
  password->setText("s3cret");
  fields.push_back(mail.findChild<QLineEdit*>("Edit_Ad_Destinataire"));
  fields.push_back(password);
  for (QLineEdit* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->selectAll();
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(field);
    QAccessibleTextInterface* text = control->textInterface();
    ASSERT_NE(text, nullptr);
    const QString shown = field == password ? QString(6, '*') : field->text();
    ASSERT_GE(shown.size(), 5);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), shown);
    for (int letter = 0; letter < text->characterCount(); ++letter) {
      text->attributes(letter, &start, &end);
      EXPECT_TRUE(start <= letter && letter < end) << letter << " in " << start << "-" << end;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), shown);
    EXPECT_EQ(control->text(QAccessible::Value), shown);
    EXPECT_EQ(control->state().passwordEdit, field == password);
  }
}

// Up and Down go through a box's entries and the focus stays to hear them; Enter or Tab
// moves on.
TEST_F(ScreenReaderTest, ArrowsInAComboBoxKeepTheFocusOnIt) {
  program->start();
  waitForUpdateReport(2);
  StartWindow& start = program->startWindow();
  for (const char* name : {"Classe", "Club", "ComboBox_DXCC"}) {
    SCOPED_TRACE(name);
    auto* box = start.findChild<QComboBox*>(name);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, kPatienceMs));
    const int first = box->currentIndex();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->currentIndex(), std::max(first, 0) + (first < 0 ? 1 : 2));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_TRUE(box->hasFocus());
  }
  auto* classe = start.findChild<QComboBox*>("Classe");
  EXPECT_EQ(s().start.Classe_index, classe->currentIndex());  // the core follows the box
  // Escape is Annuler: the program asks nothing of an untouched start and ends.
  QSignalSpy exit(&start, &StartWindow::exitRequested);
  QTest::keyClick(classe, Qt::Key_Escape);
  EXPECT_EQ(exit.count(), 1);
}

}  // namespace
