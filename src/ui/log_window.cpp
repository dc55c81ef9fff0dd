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

QFrame* strip(QWidget* parent, const char* name, int height) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFixedHeight(height);
  return f;
}

QString rgb(const Rgb& c) { return QColor(c.r, c.g, c.b).name(); }

}  // namespace

template <typename F>
void LogWindow::guarded(F&& action) {
  run_guarded(view_, s_.textes, std::forward<F>(action));
  refresh();
}

LogWindow::LogWindow(Session& session, QtView& view, QWidget* parent)
    : QMainWindow(parent), s_(session), view_(view) {
  use_program_accessibility();
  setObjectName("Form_main");
  sounds_ = new EntrySounds(this);
  sounds_played_ = s_.display.sound_count;
  new GeometryTracker(this, s_.geometry.form_main);
  resize(1021, 739);
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  QFrame* panel1 = strip(central, "Panel1", 33);
  buildToolBar(panel1);
  column->addWidget(panel1);

  // The status and rate lines never widen the window: on a narrow one they wrap, and the
  // strip grows a line.
  QFrame* panel2 = strip(central, "Panel2", 24);
  panel2->setMaximumHeight(QWIDGETSIZE_MAX);
  panel2->setStyleSheet("#Panel2 { background: navy; } QLabel { color: white; font-weight: bold; }");
  auto* p2 = new QHBoxLayout(panel2);
  p2->setContentsMargins(6, 0, 6, 0);
  label2_ = new WrappingLabel(panel2);
  label2_->setObjectName("Label2");
  label1_ = new QLabel("Clubs           ", panel2);
  label1_->setObjectName("Label1");
  label1_->setFixedWidth(120);
  // The rate of the last 10 and 60 minutes, after every contact and every minute.
  rate_ = new WrappingLabel(panel2);
  rate_->setObjectName("Label_rate");
  rate_->setStyleSheet("color: yellow;");
  for (QLabel* line : {label2_, rate_})
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  p2->addWidget(label2_, 1);
  p2->addWidget(rate_, 1);
  p2->addSpacing(12);
  p2->addWidget(label1_);
  column->addWidget(panel2);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  buildGrid();
  clubs_ = new ClubsPanel(central);
  middle->addWidget(grille_, 1);
  middle->addWidget(clubs_);
  column->addLayout(middle, 1);

  calls_partiels_ = new QListWidget(central);
  calls_partiels_->setObjectName("Calls_Partiels");
  calls_partiels_->setFixedHeight(40);
  // Heard by keyboard from the call cell (the QSO menu says the matches), never a Tab stop
  // between the grid's cells.
  calls_partiels_->setFocusPolicy(Qt::NoFocus);
  calls_partiels_->setFlow(QListView::LeftToRight);
  // One line of large calls: as many as the width holds, with no scroll bar or frame to
  // cover or clip them.
  calls_partiels_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  calls_partiels_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  calls_partiels_->setFrameShape(QFrame::NoFrame);
  calls_partiels_->setStyleSheet(
      "QListWidget { background: blue; color: yellow; font-weight: bold; font-size: 32px; }"
      "QListWidget::item { padding: 0px 6px; }");
  calls_partiels_->viewport()->installEventFilter(this);
  column->addWidget(calls_partiels_);

  // Its texts wrap rather than being cut: the strip grows a line when a message needs it.
  QFrame* info = strip(central, "Panel_info", 26);
  info->setMinimumHeight(26);
  info->setMaximumHeight(QWIDGETSIZE_MAX);
  auto* pi = new QHBoxLayout(info);
  pi->setContentsMargins(4, 0, 4, 0);
  statictext1_ = new WrappingLabel(info);
  statictext1_->setObjectName("Statictext1");
  // The strip's three parts share the width (the messages the most, the score at most 295)
  // and shrink together on a narrower window, so that the strip never makes the window wider
  // than a small screen; a message longer than its part wraps.
  const QSizePolicy shrinking(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statictext1_->setSizePolicy(shrinking);
  statictext1_->setMinimumWidth(100);
  set_text_look(statictext1_, Qt::blue, false);
  label3_ = new QLabel(info);
  label3_->setObjectName("Label3");
  label3_->setAlignment(Qt::AlignCenter);
  label3_->setSizePolicy(shrinking);
  label3_->setMinimumWidth(120);
  statictext2_ = new WrappingLabel(info);
  statictext2_->setObjectName("StaticText2");
  statictext2_->setSizePolicy(shrinking);
  statictext2_->setMinimumWidth(100);
  statictext2_->setMaximumWidth(295);
  set_text_look(statictext2_, Qt::red);
  statictext2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pi->addWidget(statictext1_, 425);
  pi->addWidget(label3_, 264);
  pi->addWidget(statictext2_, 295);
  column->addWidget(info);

  setCentralWidget(central);
  buildMenus();
  showKeys();

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, [this] { guarded([&] { Timer1Timer(s_, view_); }); });
  connect(&view_, &QtView::changed, this, &LogWindow::refresh);

  radio_ = new RadioKeyer(s_, view_, this);
  connect(radio_, &RadioKeyer::changed, this, &LogWindow::refresh);
  placeHelpKey();
}

QToolButton* LogWindow::addButton(const char* name, const QString& hint, const QIcon& icon,
                                  const QString& caption) {
  auto* b = new QToolButton(findChild<QFrame*>("Panel1"));
  b->setObjectName(name);
  b->setToolTip(hint.section('|', 0, 0));
  b->setAutoRaise(true);
  b->setFixedHeight(30);
  if (!icon.isNull()) b->setIcon(icon);
  if (!caption.isEmpty()) {
    b->setText(caption);
    b->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
  }
  return b;
}

void LogWindow::buildToolBar(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 1, 4, 1);
  row->setSpacing(2);
  QStyle* st = style();
  auto add = [&](QToolButton* b) {
    row->addWidget(b);
    return b;
  };
  QToolButton* retour =
      add(addButton("Retour", "Retour Station", lazy_standard_icon(st, QStyle::SP_ArrowBack)));
  QToolButton* open =
      add(addButton("OpenBtn", "Ouvrir|", lazy_standard_icon(st, QStyle::SP_DialogOpenButton)));
  open->hide();
  QToolButton* save =
      add(addButton("SaveBtn", "Enregistrer|", lazy_standard_icon(st, QStyle::SP_DialogSaveButton)));
  mode_direct_ = add(addButton("Mode_direct", "Saisie en temps r\u00e9el",
                               lazy_standard_icon(st, QStyle::SP_MediaPlay)));
  mode_differe_ = add(addButton("Mode_differe", "Saisie en temps diff\u00e9r\u00e9",
                                lazy_standard_icon(st, QStyle::SP_MediaPause)));
  QToolButton* supprimer =
      add(addButton("Supprimer", "Retirer un QSO", lazy_standard_icon(st, QStyle::SP_TrashIcon)));
  QToolButton* inserer = add(addButton("Inserer", "Ins\u00e9rer un QSO",
                                       lazy_standard_icon(st, QStyle::SP_FileDialogNewFolder)));
  QToolButton* calcul = add(addButton("Calcul", "Calcul points/multis",
                                      lazy_standard_icon(st, QStyle::SP_BrowserReload)));
  QToolButton* ecrire = add(addButton("EcrireLog", "Ecrire le Compte rendu",
                                      lazy_standard_icon(st, QStyle::SP_FileDialogDetailedView)));
  QToolButton* mail = add(addButton("SpeedButton_infoMail", "Envoi du CR par Mail", {}, "CR"));
  QToolButton* fontdwn = add(addButton("SpeedButton_Fontdwn", "", {}, "A-"));
  QToolButton* fontup = add(addButton("SpeedButton_fontup", "", {}, "A+"));
  QToolButton* aide =
      add(addButton("Aide1", "Aide", lazy_standard_icon(st, QStyle::SP_DialogHelpButton)));
  row->addStretch(1);
  QToolButton* bye = add(addButton("BitBtn_quit", "", lazy_standard_icon(st, QStyle::SP_DialogCloseButton), "Bye"));

  connect(retour, &QToolButton::clicked, this, [this] { Q_EMIT backToStart(); });
  connect(open, &QToolButton::clicked, this, &LogWindow::openFile);
  connect(save, &QToolButton::clicked, this, [this] { guarded([&] { Enregistrer1Click(s_, view_); }); });
  connect(mode_direct_, &QToolButton::clicked, this,
          [this] { guarded([&] { Mode_directClick(s_, view_); }); });
  connect(mode_differe_, &QToolButton::clicked, this,
          [this] { guarded([&] { Mode_differeClick(s_, view_); }); });
  connect(calcul, &QToolButton::clicked, this, [this] { guarded([&] { CalculClick(s_, view_); }); });
  connect(ecrire, &QToolButton::clicked, this, [this] {
    guarded([&] { EcrireLogClick(s_, view_); });
    return_freed_memory();  // the files of a long log were built whole
  });
  connect(mail, &QToolButton::clicked, this, [this] { Q_EMIT mailRequested(); });
  connect(fontup, &QToolButton::clicked, this, [this] {
    SpeedButton_fontupClick(s_);
    applyGridLayout();
  });
  connect(fontdwn, &QToolButton::clicked, this, [this] {
    SpeedButton_FontdwnClick(s_);
    applyGridLayout();
  });
  connect(aide, &QToolButton::clicked, this, &LogWindow::helpClicked);
  connect(bye, &QToolButton::clicked, this, &LogWindow::byeClicked);
  connect(inserer, &QToolButton::clicked, this, [this] { guarded([&] { InsererClick(s_, view_); }); });
  connect(supprimer, &QToolButton::clicked, this, [this] {
    int bottom = s_.Grille.row();
    for (const QModelIndex& i : grille_->selectionModel()->selectedIndexes())
      bottom = std::max(bottom, QsoTableModel::tableRow(i));
    guarded([&] { SupprimerClick(s_, view_, bottom); });
  });
}

void LogWindow::buildMenus() {
  QMenu* fichier = menuBar()->addMenu("&Fichier");
  fichier->setObjectName("Fichiers1");
  auto item = [this](QMenu* menu, const char* name, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setParent(this);
    return a;
  };
  connect(item(fichier, "RetourAccueil1", "Retour Accueil"), &QAction::triggered, this,
          [this] { Q_EMIT backToStart(); });
  connect(item(fichier, "Ouvrir1", "&Ouvrir..."), &QAction::triggered, this, &LogWindow::openFile);
  connect(item(fichier, "Enregistrer1", "&Enregistrer"), &QAction::triggered, this,
          [this] { guarded([&] { Enregistrer1Click(s_, view_); }); });
  connect(item(fichier, "Enregistrersous1", "Enregistrer &sous..."), &QAction::triggered, this,
          &LogWindow::saveAs);
  connect(item(fichier, "ImporterHistorique1", ""), &QAction::triggered, this,
          &LogWindow::importHistory);
  // Its text, in the interface language, is set with the window's other texts (refresh).
  QAction* import_log = item(fichier, "ImporterJournal1", QString());
  import_action_ = import_log;
  import_log->setShortcut(Qt::CTRL | Qt::Key_I);
  connect(import_log, &QAction::triggered, this, &LogWindow::importLog);
  connect(item(fichier, "Depouillement1", ""), &QAction::triggered, this, &LogWindow::showLogCheck);
  fichier->addSeparator();
  connect(item(fichier, "Quitter1", "&Quitter"), &QAction::triggered, this,
          &LogWindow::quitProgram);

  findChild<QAction*>("Enregistrer1")->setShortcut(QKeySequence::Save);

  // The log's commands, each with its key (the tool bar's buttons do the same).
  QMenu* qso = menuBar()->addMenu("&QSO");
  qso->setObjectName("MenuQso");
  keyFor(qso, "Inserer", {Qt::Key_Insert});
  keyFor(qso, "Supprimer", {Qt::CTRL | Qt::Key_Delete});
  qso->addSeparator();
  keyFor(qso, "Mode_direct", {Qt::CTRL | Qt::Key_T});
  keyFor(qso, "Mode_differe", {Qt::CTRL | Qt::Key_D});
  keyFor(qso, "Calcul", {Qt::Key_F9});
  QAction* statistics = item(qso, "Statistiques1", "Statistiques");
  statistics_action_ = statistics;
  statistics->setShortcut(Qt::CTRL | Qt::Key_G);
  connect(statistics, &QAction::triggered, this, &LogWindow::showStatistics);
  qso->addSeparator();
  keyFor(qso, "SpeedButton_fontup", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
  QAction* smaller = item(qso, "FontSmaller", "");
  smaller->setShortcuts({Qt::CTRL | Qt::Key_Minus});
  connect(smaller, &QAction::triggered, this, [this] {
    grid_font_smaller(s_);
    applyGridLayout();
  });
  keyFor(qso, "SpeedButton_Fontdwn", {Qt::CTRL | Qt::Key_0});
  // Said to a screen reader about the cell being typed: the score and the partial calls.
  qso->addSeparator();
  QAction* say_score = item(qso, "SayScore", "");
  say_score->setShortcut(Qt::Key_F10);
  connect(say_score, &QAction::triggered, this, [this] { sayToOperator(spoken_score(s_)); });
  QAction* say_matches = item(qso, "SayMatches", "");
  say_matches->setShortcut(Qt::CTRL | Qt::Key_F12);
  connect(say_matches, &QAction::triggered, this,
          [this] { sayToOperator(spoken_matches(s_)); });
  // Sounds for a duplicate and an unknown club: on by default while a screen reader runs.
  sounds_action_ = item(qso, "Sons", "");
  sounds_action_->setCheckable(true);
  sounds_action_->setChecked(sounds_on(s_.sounds, screenReaderRunning()));
  connect(sounds_action_, &QAction::toggled, this,
          [this](bool on) { s_.sounds = on ? SoundChoice::On : SoundChoice::Off; });

  QMenu* exp = menuBar()->addMenu("");
  exp->setObjectName("Export1");
  QAction* export_all = item(exp, "ExportADIF1", "");
  export_all->setShortcut(Qt::CTRL | Qt::Key_E);
  // Also among the file commands, where the operator looks for it from Fichier by keyboard.
  fichier->insertAction(findChild<QAction*>("ImporterHistorique1"), export_all);
  connect(export_all, &QAction::triggered, this,
          [this] {
            guarded([&] { ExportADIF1Click(s_, view_); });
            return_freed_memory();
          });
  keyFor(exp, "EcrireLog", {Qt::CTRL | Qt::Key_R});
  keyFor(exp, "SpeedButton_infoMail", {Qt::CTRL | Qt::Key_M});
  exp->addSeparator();
  item(exp, "ImportCSV1", "Import CSV")->setVisible(false);

  QMenu* radio = menuBar()->addMenu("");
  radio->setObjectName("MenuRadio");
  QAction* radio_settings = item(radio, "RadioCW", "");
  radio_settings->setShortcut(Qt::CTRL | Qt::Key_K);
  connect(radio_settings, &QAction::triggered, this, &LogWindow::radioSettings);

  QMenu* aide = menuBar()->addMenu("&Aide");
  aide->setObjectName("Info1");
  QAction* help = item(aide, "Utilisation1", "Guide d'utilisation");
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, &LogWindow::helpClicked);
  aide->addSeparator();
  QAction* info = item(aide, "Info", "Info");
  info->setVisible(false);
  connect(info, &QAction::triggered, this, [this] { Q_EMIT aboutRequested(); });
  apply_program_texts(this, s_.textes, "Form1");
}

QAction* LogWindow::keyFor(QMenu* menu, const char* button, const QList<QKeySequence>& keys) {
  auto* b = findChild<QToolButton*>(button);
  QAction* a = menu->addAction(b->toolTip());
  a->setObjectName(QString(button) + "Key");
  a->setShortcuts(keys);
  connect(a, &QAction::triggered, b, &QToolButton::click);
  keyed_.push_back({b, a});
  return a;
}

void LogWindow::sayToOperator(const std::string& sentence) {
  say(focusWidget(), toQt(sentence));  // the cell being typed, when it has the focus
}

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
  for (const auto& [button, action] : keyed_) {
    QString hint = button->toolTip().section(" (", 0, 0);
    if (hint.isEmpty()) hint = button->text();
    action->setText(hint);
    button->setToolTip(hint + " (" + key_text(action) + ")");
  }
  auto tip = [&](const char* button, const char* action) {
    auto* b = findChild<QToolButton*>(button);
    auto* a = findChild<QAction*>(action);
    b->setToolTip(b->toolTip().section(" (", 0, 0) + " (" + key_text(a) + ")");
  };
  tip("SaveBtn", "Enregistrer1");
  tip("Aide1", "Utilisation1");
  nameControls();
}

void LogWindow::buildGrid() {
  grille_ = new QsoGrid(s_, view_, this);
  model_ = new QsoTableModel(s_.Grille, this);
  model_->onEdited = [this](int col, int row, const std::string& text) {
    GrilleSetEditText(s_, view_, col, row, text);
  };
  grille_->setTableModel(model_);
  connect(grille_, &QsoGrid::coreChanged, this, &LogWindow::refresh);
  grille_->verticalHeader()->hide();
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grille_->setTabKeyNavigation(true);
  grille_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grille_->setStyleSheet(
      "QTableView#Grille { background: rgb(0,165,165); gridline-color: rgb(0,120,120); }"
      "QHeaderView::section { background: rgb(0,165,165); color: rgb(255,255,0);"
      " font-family: Tahoma; font-weight: bold; border: 1px solid rgb(0,120,120); }");
  connect(grille_, &QTableView::clicked, this, [this] {
    GrilleClick(s_);
    refresh();
  });
  connect(grille_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int col, int, int size) {
            auto& widths = s_.grid_layout.column_widths;
            if (col >= static_cast<int>(widths.size())) widths.resize(col + 1, 80);
            widths[col] = size;
          });
  applyGridLayout();
}

void LogWindow::applyGridLayout() {
  const GridLayout& layout = s_.grid_layout;
  QFont font("Tahoma", layout.font_size);
  font.setBold(true);
  grille_->setFont(font);
  grille_->verticalHeader()->setMinimumSectionSize(1);
  grille_->verticalHeader()->setDefaultSectionSize(layout.row_height);
  grille_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
  mode_direct_->setEnabled(!s_.log.Temps_reel);
  mode_differe_->setEnabled(s_.log.Temps_reel);
  clubs_->showClubs(s_.display.clubs_panel);
  if (applied_texts_ != s_.textes.Form1) {
    applied_texts_ = s_.textes.Form1;
    apply_language_texts(this, applied_texts_, s_.textes.code_page);
    apply_program_texts(this, s_.textes, "Form1");
    model_->setLanguage(&s_.textes);
    showKeys();
  }
  for (const auto& [button, action] : keyed_) action->setEnabled(button->isEnabled());
  showPartialCalls();
  showRate();
  grille_->followCore();
  // What the last key did, said about the cell the cursor waits in once the key is done.
  // The sounds follow a screen reader started after the program, and the menu's mark with
  // them (without making that a choice of the operator's).
  const bool sounding = sounds_on(s_.sounds, screenReaderRunning());
  if (sounds_action_->isChecked() != sounding) {
    const QSignalBlocker quiet(sounds_action_);
    sounds_action_->setChecked(sounding);
  }
  if (s_.display.sound_count != sounds_played_) {
    sounds_played_ = s_.display.sound_count;
    if (sounding) sounds_->play(s_.display.sound);
  }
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
  share(rate_, rate_->text().isEmpty() ? 0 : rate_->lineWidth());
}

void LogWindow::showStatistics() {
  // The chart plugin loads with the first statistics of the run.
  run_guarded(view_, s_.textes, [&] {
    if (!stats_) {
      stats_ = charts_plugin().stats_window(s_, this);
      place_window(*stats_, outer_rect(*stats_));
    }
    charts_plugin().show_figures(stats_);
  });
  if (!stats_) return;
  stats_->show();
  stats_->raise();
  stats_->activateWindow();
}

void LogWindow::showLogCheck() {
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
  for (; fit < calls_partiels_->count(); ++fit) {
    used += calls_partiels_->sizeHintForIndex(calls_partiels_->model()->index(fit, 0)).width() +
            calls_partiels_->spacing();
    if (used > room) break;
  }
  while (calls_partiels_->count() > fit) delete calls_partiels_->takeItem(fit);
  for (int i = 0; i < calls_partiels_->count(); ++i) {
    QListWidgetItem* item = calls_partiels_->item(i);
    const bool worked = i < static_cast<int>(d.Calls_Partiels_source.size()) &&
                        d.Calls_Partiels_source[i] == PartialSource::WorkedToday;
    if (worked) {  // the grid's dupe colours
      item->setBackground(QApplication::palette().color(QPalette::Highlight));
      item->setForeground(Qt::white);
    }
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
  if (paths.isEmpty()) return;
  std::vector<std::string> chosen;
  for (const QString& path : paths) chosen.push_back(pathFromQt(path));
  guarded([&] { Importer_historique(s_, view_, chosen); });
}

void LogWindow::importLog() {
  bool may_replace = false;
  guarded([&] { may_replace = Peut_changer_journal(s_, view_); });
  if (!may_replace) return;
  const LanguageTexts& texts = s_.textes;
  const std::string log =
      view_.askLogToImport(texts.text(Txt::ImportChooseLog), s_.files.Dossier_files);
  if (log.empty()) return;
  const std::string target =
      view_.askSavePath(texts.text(Txt::ImportChooseNewFile), s_.files.Dossier_travail);
  guarded([&] {
    if (Importer_journal(s_, view_, log, target)) load_work_file(s_, view_, s_.files.Chemin_fichier);
  });
}

void LogWindow::saveAs() {
  std::string path = view_.askSavePath(
      file_message(s_.station.langue, FileMessage::SaveAsTitle), s_.files.Dossier_travail);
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

void LogWindow::helpClicked() { open_help(this, s_, "entry"); }

void LogWindow::radioSettings() {
  RadioDialog dialog(s_.radio.settings, s_.textes, this);
  add_help_key(&dialog, s_, "radio");
  if (dialog.exec() != QDialog::Accepted) return;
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
  if (keying_configured(s_.radio.settings))
    help->setShortcut(Qt::SHIFT | Qt::Key_F1);
  else
    help->setShortcut(QKeySequence::HelpContents);
  showKeys();
}

void LogWindow::byeClicked() {
  guarded([&] { BitBtn_quit_save(s_, view_); });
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
  if (!may_close) {
    event->ignore();
    return;
  }
  run_guarded(view_, s_.textes, [&] { FormClose(s_, view_); });
  closed_ = true;
  event->accept();
  Q_EMIT closed();
}
