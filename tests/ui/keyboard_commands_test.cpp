/*
 * Drives the start window and the log window from the keyboard alone, as the offscreen platform of
 * the fixture lets it. KeyboardCommandsTest adds helpers that enter a log, bring the focus back to
 * the log window, press a key on whatever widget holds the focus, and fill the grid with two
 * contacts. Each test presses keys on the focused widget and then checks the session's state, the
 * files written or the widgets. The cases of a table run in order over one session, so a case may
 * start from what the case before it left behind. Other tests check tab order, key names in
 * tooltips and language flags picked by key.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "session/session.h"
#include "ui/clickable_label.h"
#include "ui/log_window.h"
#include "ui/mail_window.h"
#include "ui/qso_grid.h"
#include "ui/start_window.h"
#include "ui_fixture.h"

namespace {

class KeyboardCommandsTest : public ProgramFixture {
 protected:
  // Enters a log for the call f6abc; the export and report cases look for their files under that
  // name, as f6abc.ADI and f6abc.LOG in the work-files folder.
  void enterLog() {
    createLogAndEnter("f6abc");
    focusLog();
  }
  // The offscreen platform gives the focus back to no window after a message box.
  void focusLog() {
    LogWindow& w = program->logWindow();
    w.activateWindow();
    // Both conditions are waited for: an active window can still have no focus widget, and press()
    // needs one to send its key to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow() && QApplication::focusWidget(); },
                                kPatienceMs));
  }
  // The key goes to the focused widget, as the operator's keyboard would send it, so each command
  // is reached through the focus path it really takes; with no focused widget the helper fails
  // rather than send the key nowhere.
  void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }
  // Two contacts in the log, the entry row below them.
  void twoContacts() {
    QsoTable& g = program->session().Grille;
    // Each row gives the ten columns by index in the table's column order, starting with day,
    // time, QSO number, call and report; the last two columns are left empty.
    const char* rows[][10] = {
        {"06/12/2026", "21:34", "1", "G3XYZ", "599", "JOHN", "ALPHA-CW", "12", "", ""},
        {"06/12/2026", "21:36", "2", "DL1ABC", "599", "HANS", "NM", "", "", ""},
    };
    // Four rows: the header at 0, the two contacts at 1 and 2, and the entry row at 3, which
    // receives the next QSO number, 3.
    g.setRowCount(4);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 10; ++c) g.setCell(c, r + 1, rows[r][c]);
    g.setCell(QsoTable::QsoNr, 3, "3");
    // The cursor stands on the first contact's call, not on the entry row, when a command key is
    // pressed.
    g.setCurrent(QsoTable::Call, 1);
    // The count is set by hand to match the two contacts written straight into the table;
    // stateChanged then refreshes the windows from the session.
    program->session().log.Nb_qso = 2;
    program->view().stateChanged();
  }
  Session& s() { return program->session(); }
  // The program started, its start window active, the update report in.
  void showStartWindow() {
    StartWindow& start = program->startWindow();
    program->start();
    // The update report is awaited before the window is activated, and activation is awaited
    // before any key is sent, since key clicks go to the focused widget.
    waitForUpdateReport(2);
    start.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, kPatienceMs));
  }
};

// The cases share one log and run in table order: Ctrl+T expects real-time entry back after Ctrl+D
// left deferred entry on, and Ctrl+- has no setup because it starts from the 11 points Ctrl++
// left.
TEST_F(KeyboardCommandsTest, EachCommandKeyDoesItsCommandOnce) {
  enterLog();
  const std::string folder = s().files.Dossier_files;
  const struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    std::function<void()> before;
    std::function<void()> after;
  } cases[] = {
      {"Insert inserts a contact", Qt::Key_Insert, Qt::NoModifier, [&] { twoContacts(); },
       [&] { EXPECT_EQ(s().Grille.rowCount(), 5); }},
      {"Ctrl+Delete deletes the contact after the question", Qt::Key_Delete, Qt::ControlModifier,
       [&] {
         twoContacts();
         // Queues OK as the answer to the question the deletion asks; the check after it expects
         // exactly one box text, so the key must not ask twice.
         boxes.answer({QMessageBox::Ok});
       },
       [&] {
         // Four rows less the deleted contact give 3.
         EXPECT_EQ(s().Grille.rowCount(), 3);
         EXPECT_EQ(boxes.texts.size(), 1);
       }},
      {"Ctrl+D turns to deferred entry", Qt::Key_D, Qt::ControlModifier, nullptr,
       [&] { EXPECT_FALSE(s().log.Temps_reel); }},
      {"Ctrl+T turns back to real-time entry", Qt::Key_T, Qt::ControlModifier, nullptr,
       [&] { EXPECT_TRUE(s().log.Temps_reel); }},
      {"F9 recomputes the score", Qt::Key_F9, Qt::NoModifier,
       [&] {
         twoContacts();
         // The score text is emptied first, so only F9 can have filled it again.
         s().display.StaticText2.clear();
       },
       [&] { EXPECT_FALSE(s().display.StaticText2.empty()); }},
      {"Ctrl+S saves", Qt::Key_S, Qt::ControlModifier,
       [&] {
         s().log.Modifie = true;
         // The work file is removed first, so its presence after Ctrl+S shows the save wrote it
         // anew, and Modifie must be cleared.
         std::filesystem::remove(s().files.Chemin_fichier);
       },
       [&] {
         EXPECT_FALSE(s().log.Modifie);
         EXPECT_TRUE(std::filesystem::exists(s().files.Chemin_fichier));
       }},
      {"Ctrl+E exports", Qt::Key_E, Qt::ControlModifier, nullptr,
       [&] { EXPECT_TRUE(std::filesystem::exists(folder + "/f6abc.ADI")); }},
      {"Ctrl+R writes the report", Qt::Key_R, Qt::ControlModifier,
       [&] { std::filesystem::remove(folder + "/f6abc.LOG"); },
       [&] { EXPECT_TRUE(std::filesystem::exists(folder + "/f6abc.LOG")); }},
      {"Ctrl++ enlarges the grid's font", Qt::Key_Plus, Qt::ControlModifier,
       [&] { s().grid_layout.font_size = 10; },
       [&] { EXPECT_EQ(program->logWindow().grid()->font().pointSize(), 11); }},
      {"Ctrl+- makes it smaller", Qt::Key_Minus, Qt::ControlModifier, nullptr,
       [&] { EXPECT_EQ(program->logWindow().grid()->font().pointSize(), 10); }},
      {"Ctrl+0 gives the default", Qt::Key_0, Qt::ControlModifier,
       [&] { s().grid_layout.font_size = 15; },
       [&] { EXPECT_EQ(program->logWindow().grid()->font().pointSize(), 10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) c.before();
    // Focus is taken again after each setup, as a message box raised in a setup can leave no
    // window focused.
    focusLog();
    // Cleared after the setup, so a case counts only the boxes its own key brought up.
    boxes.texts.clear();
    press(c.key, c.mods);
    // A command runs while its key is handled; what it posted is handled here.
    QCoreApplication::processEvents();
    c.after();
  }
}

TEST_F(KeyboardCommandsTest, CtrlMOpensTheMailWindow) {
  enterLog();
  Station& st = s().station;
  // With a sending address, an SMTP server and a port filled in, Ctrl+M is expected to show the
  // mail window, awaited up to kPatienceMs.
  st.email_envoi = "f6abc@example.org";
  st.smtp = "127.0.0.1";
  st.port = "2525";
  focusLog();
  press(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return program->mailWindow().isVisible(); }, kPatienceMs));
}

// The English flag is clicked first, so the key names in the tooltips are the English ones; each
// tip must end with its key in parentheses, and the font-down button shows Ctrl+0.
TEST_F(KeyboardCommandsTest, KeysAreShownInMenusAndTips) {
  LogWindow& log = program->logWindow();
  program->start();
  waitForUpdateReport(2);
  const struct Case {
    const char* button;
    const char* english;
  } cases[] = {{"Inserer", "Ins"},      {"Supprimer", "Ctrl+Del"}, {"Mode_direct", "Ctrl+T"},
               {"Mode_differe", "Ctrl+D"}, {"Calcul", "F9"},       {"SaveBtn", "Ctrl+S"},
               {"EcrireLog", "Ctrl+R"}, {"SpeedButton_infoMail", "Ctrl+M"},
               {"SpeedButton_fontup", "Ctrl++"}, {"SpeedButton_Fontdwn", "Ctrl+0"}};
  // The flag is clicked on the start window, yet it is the log window's tooltips that are read, so
  // the language switch reaches both windows.
  QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>("Image_G"), Qt::LeftButton);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QString tip = log.findChild<QToolButton*>(c.button)->toolTip();
    EXPECT_TRUE(tip.endsWith(QString("(%1)").arg(c.english))) << tip.toStdString();
  }
  // The names of the keys follow the interface language.
  QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>("Image_F"), Qt::LeftButton);
  // After the French flag the same key is named with Suppr instead of Del.
  EXPECT_TRUE(log.findChild<QToolButton*>("Supprimer")->toolTip().endsWith("(Ctrl+Suppr)"))
      << log.findChild<QToolButton*>("Supprimer")->toolTip().toStdString();
  // Every menu of the bar has its access key.
  for (QAction* menu : log.menuBar()->actions()) {
    SCOPED_TRACE(menu->text().toStdString());
    // The pattern needs an ampersand followed by a word character, the marker that gives a menu
    // title its access key.
    EXPECT_TRUE(menu->text().contains(QRegularExpression("&\\w")));
  }
}

TEST_F(KeyboardCommandsTest, EnterPressesTheFocusedButtonOfTheStartWindow) {
  StartWindow& start = program->startWindow();
  QList<StartWindow::FileChoice> asked;
  // The seam records which choice each button asked for and returns an empty path, so no file is
  // picked during this first part.
  start.choosePath = [&](StartWindow::FileChoice choice) {
    asked << choice;
    return QString();
  };
  program->start();
  waitForUpdateReport(2);
  start.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.isActiveWindow(); }, kPatienceMs));
  const struct Case {
    const char* button;
    StartWindow::FileChoice choice;
  } cases[] = {{"BitBtn_creer", StartWindow::FileChoice::NewFile},
               {"SpeedButton_fichier_charger", StartWindow::FileChoice::ExistingFile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    asked.clear();
    auto* b = start.findChild<QAbstractButton*>(c.button);
    b->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), b);
    // Return on the focused button must press it exactly once, asking for one file choice.
    QTest::keyClick(b, Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], c.choice);
  }
  // OK, once the station data and a work file are there, opens the log window.
  Session& s = program->session();
  StartControls& ctl = s.start;
  ctl.call = s.station.indicatif = "F6ABC";
  // Every station field of the start window is filled, and the call is set both in the controls
  // and in the station, before OK is checked to be enabled.
  ctl.Prenom = ctl.nom = ctl.nr_club = ctl.Ville = ctl.Zip = ctl.pays = "X";
  start.choosePath = [&](StartWindow::FileChoice) {
    // From here the seam answers with ok.160 in the work-files folder.
    return QString::fromStdString(s.files.Dossier_files + "/ok.160");
  };
  auto* creer = start.findChild<QPushButton*>("BitBtn_creer");
  creer->setFocus();
  // The keypad Enter key presses the focused button as Return does; after it OK is expected
  // enabled.
  QTest::keyClick(creer, Qt::Key_Enter);
  auto* ok = start.findChild<QPushButton*>("BitBtn_OK");
  ASSERT_TRUE(ok->isEnabled());
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_TRUE(program->logWindow().isVisible());
}

// A date edit has several sections, yet one Tab leaves it forward and one Shift+Tab leaves it
// backward, without stepping through the sections.
TEST_F(KeyboardCommandsTest, TheDateIsOneTabStop) {
  StartWindow& start = program->startWindow();
  ASSERT_NO_FATAL_FAILURE(showStartWindow());
  auto* date = start.findChild<QDateEdit*>("DateTimePicker1");
  date->setFocus();
  QTest::keyClick(date, Qt::Key_Tab);
  // The mail settings below it, in reading order.
  EXPECT_EQ(QApplication::focusWidget(), start.findChild<QLineEdit*>("Edit_email"));
  date->setFocus();
  QTest::keyClick(date, Qt::Key_Backtab, Qt::ShiftModifier);
  // The backup drive ends the work-file frame on its left.
  EXPECT_EQ(QApplication::focusWidget(), start.findChild<QComboBox*>("ComboBox_save"));
}

TEST_F(KeyboardCommandsTest, QtButtonsSpeakTheInterfaceLanguage) {
  program->start();
  waitForUpdateReport(2);
  const struct Case {
    const char* flag;
    const char* yes;
    const char* cancel;
    const char* load_tip;  // from the language file, in its code page
  } cases[] = {
      {"Image_HA", "Igen", "M\u00e9gse", "Megl\u00e9v\u0151 f\u00e1jl bet\u00f6lt\u00e9se"},
      {"Image_F", "Oui", "Annuler", "Charger une fichier existant"},
      {"Image_DL", "Ja", "Abbrechen", nullptr},
      {"Image_PA", "Ja", "Annuleren", nullptr},
      {"Image_G", "Yes", "Cancel", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    QTest::mouseClick(program->startWindow().findChild<ClickableLabel*>(c.flag), Qt::LeftButton);
    // The box is never shown; only the labels of its standard buttons are read, for the language
    // set by the flag just clicked.
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    // Ampersands are removed before comparing, so the access-key marker of a label does not count.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8(c.yes));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QString::fromUtf8(c.cancel));
    // Only the Hungarian and French cases also check the load button's tooltip against their
    // language file's text.
    if (c.load_tip) {
      auto* load = program->startWindow().findChild<QToolButton*>("SpeedButton_fichier_charger");
      EXPECT_EQ(load->toolTip(), QString::fromUtf8(c.load_tip));
    }
  }
}

}  // namespace

namespace {

TEST_F(KeyboardCommandsTest, TheStartWindowOpensOnTheCallAndTabGoesRoundToTheFlags) {
  StartWindow& start = program->startWindow();
  ASSERT_NO_FATAL_FAILURE(showStartWindow());
  auto* call = start.findChild<QLineEdit*>("call");
  ASSERT_EQ(QApplication::focusWidget(), call);
  // The keys go to the focused widget with no click first, so the call field must hold the focus
  // as soon as the window opens; the lower-case call is expected shown in capitals.
  QTest::keyClicks(QApplication::focusWidget(), "f6abc");  // typed before any click
  EXPECT_EQ(call->text(), "F6ABC");
  // The flags stand first at the top of the window: Tab comes round to them after the
  // window's last button.
  auto* end = start.findChild<QPushButton*>("BitBtn_Exit");
  end->setFocus();
  // Tab from the window's last button wraps round to the French flag.
  QTest::keyClick(end, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), start.findChild<ClickableLabel*>("Image_F"));
}

// The focused flag is framed in navy on every side; an unfocused one keeps the room blank.
bool shows_focus_frame(QWidget* flag) {
  // The widget is rendered to an image, and the middle pixel of each of the four edges is checked;
  // the first that is not dark blue makes the result false.
  const QImage shot = flag->grab().toImage();
  const int w = shot.width(), h = shot.height();
  for (QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
    if (shot.pixelColor(edge) != QColor(Qt::darkBlue)) return false;
  return true;
}

TEST_F(KeyboardCommandsTest, ALanguageFlagIsChosenFromTheKeyboard) {
  StartWindow& start = program->startWindow();
  ASSERT_NO_FATAL_FAILURE(showStartWindow());
  const struct Case {
    const char* flag;
    int key;
    int langue;
  } cases[] = {{"Image_G", Qt::Key_Space, 2}, {"Image_HA", Qt::Key_Return, 5},
               {"Image_F", Qt::Key_Enter, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    auto* flag = start.findChild<ClickableLabel*>(c.flag);
    // Tab reaches the flag from the field before it.
    QWidget* before = flag->previousInFocusChain();
    // Widgets that Tab passes over are skipped: those whose focus policy lacks Tab focus and those
    // that are disabled.
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled())
      before = before->previousInFocusChain();
    before->setFocus();
    // Before Tab reaches it the flag shows no frame, so the frame seen afterwards comes from the
    // focus.
    EXPECT_FALSE(shows_focus_frame(flag));
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), flag);
    EXPECT_TRUE(shows_focus_frame(flag));  // the operator sees which flag Space will pick
    // Space, Return and keypad Enter each pick the focused flag, and langue must then hold the
    // case's value.
    QTest::keyClick(flag, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(program->session().station.langue, c.langue);
  }
}

}  // namespace
