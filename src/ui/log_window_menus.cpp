// The log window's menus: a builder per menu, in the order of the menu bar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "config/settings.h"
#include "export/export_commands.h"
#include "logging/entry_sound.h"
#include "logging/spoken_entry.h"
#include "platform/freed_memory.h"
#include "session/session.h"
#include "shell/log_window_logic.h"
#include "ui/language_apply.h"
#include "ui/log_window.h"
#include "ui/qt_view.h"

// The menus enter the bar in the order they are built. The File menu is built before the export
// menu because the export menu adds its command to it. The program texts are applied last, once
// every menu and item exists under its object name.
void LogWindow::buildMenus() {
  QMenu* fichier = buildFileMenu();
  buildQsoMenu();
  buildExportMenu(fichier);
  buildRadioMenu();
  buildHelpMenu();
  apply_program_texts(this, s_.textes, "Form1");
}

// Each item gets an object name, which lets other code find it (the export command is placed by
// finding ImporterHistorique1). Its parent is the window, so the window owns it.
QAction* LogWindow::menuItem(QMenu* menu, const char* name, const QString& text) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  a->setParent(this);
  return a;
}

QMenu* LogWindow::buildFileMenu() {
  QMenu* fichier = menuBar()->addMenu("&Fichier");
  fichier->setObjectName("Fichiers1");
  connect(menuItem(fichier, "RetourAccueil1", "Retour Accueil"), &QAction::triggered, this,
          [this] { Q_EMIT backToStart(); });
  connect(menuItem(fichier, "Ouvrir1", "&Ouvrir..."), &QAction::triggered, this,
          &LogWindow::openFile);
  QAction* save = menuItem(fichier, "Enregistrer1", "&Enregistrer");
  // Guarded in the same way as the tool bar's Save button, which runs the same command.
  connect(save, &QAction::triggered, this,
          [this] { guarded([&] { Enregistrer1Click(s_, view_); }); });
  connect(menuItem(fichier, "Enregistrersous1", "Enregistrer &sous..."), &QAction::triggered,
          this, &LogWindow::saveAs);
  connect(menuItem(fichier, "ImporterHistorique1", ""), &QAction::triggered, this,
          &LogWindow::importHistory);
  // Its text, in the interface language, is set with the window's other texts (refresh).
  import_action_ = menuItem(fichier, "ImporterJournal1", QString());
  import_action_->setShortcut(Qt::CTRL | Qt::Key_I);
  connect(import_action_, &QAction::triggered, this, &LogWindow::importLog);
  connect(menuItem(fichier, "Depouillement1", ""), &QAction::triggered, this,
          &LogWindow::showLogCheck);
  fichier->addSeparator();
  connect(menuItem(fichier, "Quitter1", "&Quitter"), &QAction::triggered, this,
          &LogWindow::quitProgram);
  // The platform's standard Save key, which is Ctrl+S on most platforms.
  save->setShortcut(QKeySequence::Save);
  return fichier;
}

// The log's commands, each with its key (the tool bar's buttons do the same).
void LogWindow::buildQsoMenu() {
  QMenu* qso = menuBar()->addMenu("&QSO");
  qso->setObjectName("MenuQso");
  keyFor(qso, "Inserer", {Qt::Key_Insert});
  keyFor(qso, "Supprimer", {Qt::CTRL | Qt::Key_Delete});
  qso->addSeparator();
  keyFor(qso, "Mode_direct", {Qt::CTRL | Qt::Key_T});
  keyFor(qso, "Mode_differe", {Qt::CTRL | Qt::Key_D});
  keyFor(qso, "Calcul", {Qt::Key_F9});
  statistics_action_ = menuItem(qso, "Statistiques1", "Statistiques");
  statistics_action_->setShortcut(Qt::CTRL | Qt::Key_G);
  connect(statistics_action_, &QAction::triggered, this, &LogWindow::showStatistics);
  qso->addSeparator();
  // Larger text has two keys, Ctrl with Plus or Ctrl with Equal, so it works whether or not Shift
  // is held on a key that carries both signs.
  keyFor(qso, "SpeedButton_fontup", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
  QAction* smaller = menuItem(qso, "FontSmaller", "");
  smaller->setShortcuts({Qt::CTRL | Qt::Key_Minus});
  connect(smaller, &QAction::triggered, this, [this] {
    // This item has no tool bar button of its own. It changes the grid font itself, then lays out
    // the grid again so that the new size shows.
    grid_font_smaller(s_);
    applyGridLayout();
  });
  keyFor(qso, "SpeedButton_Fontdwn", {Qt::CTRL | Qt::Key_0});
  qso->addSeparator();
  addSpokenItems(qso);
}

// Said to a screen reader about the cell being typed: the score and the partial calls; and
// the sounds for a duplicate and an unknown club, on by default while a screen reader runs.
void LogWindow::addSpokenItems(QMenu* qso) {
  QAction* say_score = menuItem(qso, "SayScore", "");
  say_score->setShortcut(Qt::Key_F10);
  connect(say_score, &QAction::triggered, this, [this] { sayToOperator(spoken_score(s_)); });
  QAction* say_matches = menuItem(qso, "SayMatches", "");
  say_matches->setShortcut(Qt::CTRL | Qt::Key_F12);
  connect(say_matches, &QAction::triggered, this,
          [this] { sayToOperator(spoken_matches(s_)); });
  sounds_action_ = menuItem(qso, "Sons", "");
  sounds_action_->setCheckable(true);
  // The check mark is set before the toggled handler is connected. This way the starting state,
  // derived from the setting and from whether a screen reader runs, is shown without being written
  // back.
  sounds_action_->setChecked(sounds_on(s_.sounds, screenReaderRunning()));
  connect(sounds_action_, &QAction::toggled, this,
          [this](bool on) { s_.sounds = on ? SoundChoice::On : SoundChoice::Off; });
}

void LogWindow::buildExportMenu(QMenu* fichier) {
  QMenu* exp = menuBar()->addMenu("");
  exp->setObjectName("Export1");
  QAction* export_all = menuItem(exp, "ExportADIF1", "");
  export_all->setShortcut(Qt::CTRL | Qt::Key_E);
  // Also among the file commands, where the operator looks for it from Fichier by keyboard.
  fichier->insertAction(findChild<QAction*>("ImporterHistorique1"), export_all);
  connect(export_all, &QAction::triggered, this, [this] {
    guarded([&] { ExportADIF1Click(s_, view_); });
    // Memory freed by the export is handed back once it ends, as after writing the log.
    return_freed_memory();
  });
  keyFor(exp, "EcrireLog", {Qt::CTRL | Qt::Key_R});
  keyFor(exp, "SpeedButton_infoMail", {Qt::CTRL | Qt::Key_M});
  exp->addSeparator();
  menuItem(exp, "ImportCSV1", "Import CSV")->setVisible(false);
}

void LogWindow::buildRadioMenu() {
  QMenu* radio = menuBar()->addMenu("");
  radio->setObjectName("MenuRadio");
  QAction* radio_settings = menuItem(radio, "RadioCW", "");
  radio_settings->setShortcut(Qt::CTRL | Qt::Key_K);
  connect(radio_settings, &QAction::triggered, this, &LogWindow::radioSettings);
}

void LogWindow::buildHelpMenu() {
  QMenu* aide = menuBar()->addMenu("&Aide");
  aide->setObjectName("Info1");
  QAction* help = menuItem(aide, "Utilisation1", "Guide d'utilisation");
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, &LogWindow::helpClicked);
  aide->addSeparator();
  QAction* info = menuItem(aide, "Info", "Info");
  info->setVisible(false);
  connect(info, &QAction::triggered, this, [this] { Q_EMIT aboutRequested(); });
}

// Gives a tool bar button a menu item and its keys. The item shows the button's tool tip and is
// named after the button with "Key" added (Inserer gives InsererKey). Triggering the item clicks
// the button, so the button's own handler does the work. The button must already be among the
// window's children, as the tool bar's builder makes them.
QAction* LogWindow::keyFor(QMenu* menu, const char* button, const QList<QKeySequence>& keys) {
  auto* b = findChild<QToolButton*>(button);
  QAction* a = menu->addAction(b->toolTip());
  a->setObjectName(QString(button) + "Key");
  a->setShortcuts(keys);
  connect(a, &QAction::triggered, b, &QToolButton::click);
  keyed_.push_back({b, a});
  return a;
}
