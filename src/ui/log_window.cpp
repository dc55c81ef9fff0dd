/*
 * The main log window over the session. It builds its panels and menus, then shows the core's
 * state in refresh, which runs after every QtView change and every RadioKeyer change. Most display
 * steps compare with what is already shown, so repeated refreshes cost little. Commands from menus
 * and buttons go through guarded, which runs the core function with its errors shown and then
 * refreshes. Closing goes through closeEvent, which may refuse and otherwise emits closed. The
 * statistics and log check windows are made on first use and kept.
 */
#include "ui/log_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "config/settings.h"
#include "export/export_commands.h"
#include "logging/entry_rules.h"
#include "logging/entry_sound.h"
#include "logging/row_editing.h"
#include "logging/score.h"
#include "logging/spoken_entry.h"
#include "model/file_locations.h"
#include "model/file_messages.h"
#include "session/log_model.h"
#include "session/session.h"
#include "model/text_util.h"
#include "session/work_file.h"
#include "platform/freed_memory.h"
#include "radio/cw_protocol.h"
#include "shell/call_aid_files.h"
#include "shell/log_import.h"
#include "shell/log_window_logic.h"
#include "shell/work_file_load.h"
#include "shell/work_file_commands.h"
#include "stats/live_rate.h"
#include "ui/accessibility.h"
#include "ui/clubs_panel.h"
#include "ui/entry_sounds.h"
#include "ui/geometry_tracker.h"
#include "ui/guarded.h"
#include "ui/help_link.h"
#include "ui/language_apply.h"
#include "ui/lazy_standard_icon.h"
#include "ui/plugins/charts_plugin.h"
#include "ui/qso_grid.h"
#include "ui/qso_table_model.h"
#include "ui/radio_dialog.h"
#include "ui/radio_keyer.h"
#include "ui/qt_text.h"
#include "ui/qt_view.h"
#include "ui/check_window.h"
#include "ui/stats_window.h"
#include "ui/text_look.h"
#include "ui/window_place.h"
#include "ui/wrapping_label.h"

namespace {

// A colour as a #rrggbb name for a style sheet.
QString rgb(const Rgb& c) { return QColor(c.r, c.g, c.b).name(); }

}  // namespace

// Every window action refreshes afterwards, even after an error that run_guarded showed.
void LogWindow::guarded(const std::function<void()>& action) {
  run_guarded(view_, s_.textes, action);
  refresh();
}

// The panels must exist before buildMenus and showKeys, which look up controls by name and use
// keyed_. placeHelpKey needs the Utilisation1 action that buildMenus makes.
LogWindow::LogWindow(Session& session, QtView& view, QWidget* parent)
    : QMainWindow(parent), s_(session), view_(view) {
  use_program_accessibility();
  setObjectName("Form_main");
  sounds_ = new EntrySounds(this);
  // Starting from the current count means a sound already counted at startup is not played.
  sounds_played_ = s_.display.sound_count;
  new GeometryTracker(this, s_.geometry.form_main);
  resize(1021, 739);
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildToolBar(central));
  column->addWidget(buildStatusStrip(central));
  column->addLayout(buildGridAndClubs(central), 1);
  column->addWidget(buildPartialCalls(central));
  column->addWidget(buildInfoStrip(central));
  setCentralWidget(central);
  buildMenus();
  showKeys();
  buildClock();
  connect(&view_, &QtView::changed, this, &LogWindow::refresh);
  radio_ = new RadioKeyer(s_, view_, this);
  connect(radio_, &RadioKeyer::changed, this, &LogWindow::refresh);
  placeHelpKey();
}

void LogWindow::sayToOperator(const std::string& sentence) {
  say(focusWidget(), toQt(sentence));  // the cell being typed, when it has the focus
}

// label1_'s text names the clubs panel and heads its column. showKeys runs this again, so the
// names follow a change of language.
void LogWindow::nameControls() {
  const int langue = s_.station.langue;
  for (QToolButton* b : findChild<QFrame*>("Panel1")->findChildren<QToolButton*>())
    name_after_tool_tip(b);
  grille_->setAccessibleName(toQt(spoken_label(langue, SpokenLabel::QsoLog)));
  calls_partiels_->setAccessibleName(toQt(spoken_label(langue, SpokenLabel::PartialCalls)));
  clubs_->setAccessibleName(label1_->text().trimmed());
  clubs_->setHorizontalHeaderLabels({label1_->text().trimmed()});
  clubs_->setWorkedText(toQt(spoken_label(langue, SpokenLabel::Worked)));
  findChild<QAction*>("SayScore")->setText(toQt(spoken_label(langue, SpokenLabel::SayScore)));
  findChild<QAction*>("SayMatches")
      ->setText(toQt(spoken_label(langue, SpokenLabel::SayMatches)));
}

void LogWindow::showKeys() {
  // The menu item says what the button's tip says; the tip names the key.
  auto key_text = [](const QAction* a) {
    return a->shortcut().toString(QKeySequence::NativeText);
  };
  // The tip without its " (key)" suffix becomes the menu text, and the tip gets the action's
  // current key again. "Save (Ctrl+S)" is cut to "Save" and rebuilt, so running this twice never
  // stacks suffixes.
  for (const auto& [button, action] : keyed_) {
    QString hint = button->toolTip().section(" (", 0, 0);
    if (hint.isEmpty()) hint = button->text();
    action->setText(hint);
    button->setToolTip(hint + " (" + key_text(action) + ")");
  }
  // A button outside keyed_ takes the key of a separate action: the save button that of
  // Enregistrer1, the help button that of Utilisation1.
  auto tip = [&](const char* button, const char* action) {
    auto* b = findChild<QToolButton*>(button);
    auto* a = findChild<QAction*>(action);
    b->setToolTip(b->toolTip().section(" (", 0, 0) + " (" + key_text(a) + ")");
  };
  tip("SaveBtn", "Enregistrer1");
  tip("Aide1", "Utilisation1");
  nameControls();
}

void LogWindow::applyGridLayout() {
  const GridLayout& layout = s_.grid_layout;
  QFont font("Tahoma", layout.font_size);
  font.setBold(true);
  grille_->setFont(font);
  // A minimum section size of 1 lets a small saved row height apply.
  grille_->verticalHeader()->setMinimumSectionSize(1);
  grille_->verticalHeader()->setDefaultSectionSize(layout.row_height);
  grille_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Only columns present in both the model and the saved widths are set; extra widths are ignored.
  for (int c = 0; c < model_->columnCount() && c < static_cast<int>(layout.column_widths.size());
       ++c)
    grille_->setColumnWidth(c, layout.column_widths[c]);
}

void LogWindow::refresh() {
  setWindowTitle(toQt(s_.display.caption));
  show_status_line(label2_, s_);
  // Named to the minute: the clock's seconds raise no event for a screen reader.
  if (const QString spoken = interfaceText(s_.textes, clock_status_line(s_, false)); label2_->accessibleName() != spoken)
    label2_->setAccessibleName(spoken);
  label3_->setText(interfaceText(s_.textes, s_.display.Label3));
  QString banner = QString("color: white; font-weight: bold; background: %1;")
                       .arg(rgb(s_.display.Label3_color));
  if (label3_->styleSheet() != banner) label3_->setStyleSheet(banner);  // a restyle is costly
  statictext1_->setText(interfaceText(s_.textes, s_.display.Statictext1));
  statictext2_->setText(toQt(s_.display.StaticText2));
  // Only the button for the other mode is enabled: the deferred button in real time, the direct
  // button otherwise.
  mode_direct_->setEnabled(!s_.log.Temps_reel);
  mode_differe_->setEnabled(s_.log.Temps_reel);
  clubs_->showClubs(s_.display.clubs_panel);
  // Texts are applied only when the language's Form1 map differs from the one applied last,
  // because applying walks every child. New tips drop the key suffixes, so showKeys puts them
  // back.
  if (applied_texts_ != s_.textes.Form1) {
    applied_texts_ = s_.textes.Form1;
    apply_language_texts(this, applied_texts_, s_.textes.code_page);
    apply_program_texts(this, s_.textes, "Form1");
    model_->setLanguage(&s_.textes);
    showKeys();
  }
  // A menu item that clicks a tool bar button is usable exactly when its button is.
  for (const auto& [button, action] : keyed_) action->setEnabled(button->isEnabled());
  showPartialCalls();
  showRate();
  grille_->followCore();
  // What the last key did, said about the cell the cursor waits in once the key is done.
  // The sounds follow a screen reader started after the program, and the menu's mark with
  // them (without making that a choice of the operator's).
  const bool sounding = sounds_on(s_.sounds, screenReaderRunning());
  if (sounds_action_->isChecked() != sounding) {
    // The blocker keeps the toggle signal quiet, so this automatic change is not taken as the
    // operator's choice.
    const QSignalBlocker quiet(sounds_action_);
    sounds_action_->setChecked(sounding);
  }
  // A changed count means the core asked for a new sound. The count is taken either way, and the
  // sound plays only while sounds are on.
  if (s_.display.sound_count != sounds_played_) {
    sounds_played_ = s_.display.sound_count;
    if (sounding) sounds_->play(s_.display.sound);
  }
  // Speech waits while the grid is in a rule. The count is taken only when the sentence is said,
  // so a sentence held back is said at a later refresh.
  if (s_.display.spoken_count != grille_->spokenShown() && !grille_->inRule()) {
    grille_->setSpokenShown(s_.display.spoken_count);
    sayToOperator(s_.display.spoken);
  }
}

void LogWindow::showRate() {
  // Refresh runs at every key and clock tick: the log is read again only when a contact or
  // the minute changed.
  const QString rate =
      interfaceText(s_.textes, rate_line_.text(s_, model_->contactsVersion()));
  if (rate_->text() != rate) rate_->setText(rate);
  shareStatusStrip();
  const QString title = programText(s_.textes, Txt::StatsTitle) + "...";
  if (statistics_action_->text() != title) statistics_action_->setText(title);
  const QString import_title = programText(s_.textes, Txt::ImportCommand);
  if (import_action_->text() != import_title) import_action_->setText(import_title);
}

void LogWindow::shareStatusStrip() {
  // Each line's part of the strip in proportion to its length: both whole while the width
  // holds them, both wrapped alike when it does not.
  auto* row = static_cast<QBoxLayout*>(label2_->parentWidget()->layout());
  // Setting a stretch lays the strip out again, which measures its wrapped lines: only a
  // new one is set, not the same at every key.
  auto share = [row](QLabel* line, int stretch) {
    if (row->stretch(row->indexOf(line)) != stretch) row->setStretchFactor(line, stretch);
  };
  share(label2_, label2_->lineWidth());
  // An empty rate line gets no share, which leaves the status line the whole strip.
  share(rate_, rate_->text().isEmpty() ? 0 : rate_->lineWidth());
}

void LogWindow::showStatistics() {
  // The chart plugin loads with the first statistics of the run.
  run_guarded(view_, s_.textes, [&] {
    // The window is made and placed once; later calls only show the figures again.
    if (!stats_) {
      stats_ = charts_plugin().stats_window(s_, this);
      place_window(*stats_, outer_rect(*stats_));
    }
    charts_plugin().show_figures(stats_);
  });
  // When making it failed, stats_ stays null and nothing is shown.
  if (!stats_) return;
  stats_->show();
  stats_->raise();
  stats_->activateWindow();
}

void LogWindow::showLogCheck() {
  // Without an opener from setFileOpener the log check cannot open its results, so nothing
  // happens.
  if (!opener_) return;
  if (!check_) check_ = new CheckWindow(s_, *opener_, this);
  check_->show();
  check_->raise();
  check_->activateWindow();
}

void LogWindow::showPartialCalls() {
  // Rebuilt only when its content changed: refresh runs after every typed key.
  const LogDisplay& d = s_.display;
  QStringList calls;
  for (const std::string& call : d.Calls_Partiels) calls << toQt(call);
  // The same calls with the same exact flag leave nothing to redo.
  if (calls == partial_calls_ && shown_exact_ == d.Calls_Partiels_exact) return;
  partial_calls_ = calls;
  shown_exact_ = d.Calls_Partiels_exact;
  fitPartialCalls();
}

void LogWindow::fitPartialCalls() {
  const LogDisplay& d = s_.display;
  calls_partiels_->clear();
  calls_partiels_->addItems(partial_calls_);
  // Whole calls only: as many of the first as the strip's width holds, none cut at its edge.
  const int room = calls_partiels_->viewport()->width();
  int used = 0;
  int fit = 0;
  // Widths add up item by item, spacing included; the first item that passes the room is removed
  // with all those after it. With room 300, items 120 wide and spacing 6, the sums run 126, 252,
  // 378, so two items stay.
  for (; fit < calls_partiels_->count(); ++fit) {
    used += calls_partiels_->sizeHintForIndex(calls_partiels_->model()->index(fit, 0)).width() +
            calls_partiels_->spacing();
    if (used > room) break;
  }
  while (calls_partiels_->count() > fit) delete calls_partiels_->takeItem(fit);
  for (int i = 0; i < calls_partiels_->count(); ++i) {
    QListWidgetItem* item = calls_partiels_->item(i);
    // The source list may be shorter than the calls; an item past its end counts as not worked.
    const bool worked = i < static_cast<int>(d.Calls_Partiels_source.size()) &&
                        d.Calls_Partiels_source[i] == PartialSource::WorkedToday;
    if (worked) {  // the grid's dupe colours
      item->setBackground(QApplication::palette().color(QPalette::Highlight));
      item->setForeground(Qt::white);
    }
    // At position 0 the exact match overrides the dupe colours: white on red when worked, blue on
    // white otherwise.
    if (i == 0 && d.Calls_Partiels_exact) {  // the typed call itself
      item->setBackground(worked ? QColor(Qt::red) : QColor(Qt::white));
      item->setForeground(worked ? QColor(Qt::white) : QColor(Qt::blue));
    }
  }
}

bool LogWindow::eventFilter(QObject* watched, QEvent* event) {
  // A narrower or wider window holds fewer or more whole calls.
  if (watched == calls_partiels_->viewport() && event->type() == QEvent::Resize) fitPartialCalls();
  return QMainWindow::eventFilter(watched, event);
}

void LogWindow::importHistory() {
  QStringList paths = QFileDialog::getOpenFileNames(
      this, interfaceText(s_.textes, s_.textes.text(Txt::TitleImportHistory)),
      pathToQt(s_.files.Dossier_files), work_file_filter(s_.textes));
  // A cancelled dialog imports nothing.
  if (paths.isEmpty()) return;
  std::vector<std::string> chosen;
  for (const QString& path : paths) chosen.push_back(pathFromQt(path));
  guarded([&] { Importer_historique(s_, view_, chosen); });
}

void LogWindow::importLog() {
  bool may_replace = false;
  guarded([&] { may_replace = Peut_changer_journal(s_, view_); });
  // When the core answers false, or failed before answering, may_replace stays false and no file
  // is asked for.
  if (!may_replace) return;
  const LanguageTexts& texts = s_.textes;
  const std::string log =
      view_.askLogToImport(texts.text(Txt::ImportChooseLog), s_.files.Dossier_files);
  // An empty answer means the choice was cancelled.
  if (log.empty()) return;
  const std::string target =
      view_.askSavePath(texts.text(Txt::ImportChooseNewFile), s_.files.Dossier_travail);
  guarded([&] { Importer_journal(s_, view_, log, target); });
}

void LogWindow::saveAs() {
  std::string path = view_.askSavePath(
      file_message(s_.station.langue, FileMessage::SaveAsTitle), s_.files.Dossier_travail);
  // An empty path means the dialog was cancelled.
  if (path.empty()) return;
  guarded([&] { Enregistrersous(s_, view_, path); });
}

void LogWindow::openFile() {
  bool may_replace = false;
  guarded([&] { may_replace = Peut_changer_journal(s_, view_); });
  if (!may_replace) return;
  QString path = QFileDialog::getOpenFileName(
      this, interfaceText(s_.textes, s_.textes.text(Txt::TitleOpenFile)),
      pathToQt(s_.files.Dossier_files), work_file_filter(s_.textes));
  if (path.isEmpty()) return;
  guarded([&] { open_work_file(s_, view_, pathFromQt(path)); });
}

// Help from the log window opens the guide at its entry section.
void LogWindow::helpClicked() { open_help(this, s_, "entry"); }

void LogWindow::radioSettings() {
  RadioDialog dialog(s_.radio.settings, s_.textes, this);
  // F1 in the dialog opens the radio section.
  add_help_key(&dialog, s_, "radio");
  if (dialog.exec() != QDialog::Accepted) return;
  // Settings change only on Accept. They are applied before they are written.
  s_.radio.settings = dialog.settings();
  applyRadioSettings();
  guarded([&] { Ecrit_config(s_); });
}

void LogWindow::applyRadioSettings() {
  radio_->apply();
  placeHelpKey();
}

void LogWindow::placeHelpKey() {
  QAction* help = findChild<QAction*>("Utilisation1");
  // With a keyer configured, F1 belongs to the first CW message, so help moves to Shift+F1;
  // showKeys then puts the new key in the tips.
  if (keying_configured(s_.radio.settings))
    help->setShortcut(Qt::SHIFT | Qt::Key_F1);
  else
    help->setShortcut(QKeySequence::HelpContents);
  showKeys();
}

void LogWindow::byeClicked() {
  guarded([&] { BitBtn_quit_save(s_, view_); });
  // This close still goes through closeEvent, which may refuse.
  close();
}

void LogWindow::quitProgram() {
  // The program ends only when the log window really closes (closeEvent): a refused close
  // keeps the unsaved log open instead of dropping it with the start window.
  close();
}

void LogWindow::closeEvent(QCloseEvent* event) {
  bool may_close = true;
  run_guarded(view_, s_.textes, [&] { may_close = Peut_fermer(s_, view_); });
  // When Peut_fermer answers false the close is ignored and the window stays open.
  if (!may_close) {
    event->ignore();
    return;
  }
  run_guarded(view_, s_.textes, [&] { FormClose(s_, view_); });
  // closed_ is set before the signal, so a slot connected to closed() already sees closedForGood()
  // true.
  closed_ = true;
  event->accept();
  Q_EMIT closed();
}
