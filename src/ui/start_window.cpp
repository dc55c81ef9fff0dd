#include "ui/start_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "session/session.h"
#include "shell/log_import.h"
#include "shell/start_window_logic.h"
#include "shell/work_file_commands.h"
#include "config/language.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/elided_label.h"
#include "ui/escape_key.h"
#include "ui/geometry_tracker.h"
#include "ui/guarded.h"
#include "ui/help_link.h"
#include "ui/language_apply.h"
#include "ui/lazy_standard_icon.h"
#include "ui/qt_text.h"
#include "ui/qt_view.h"
#include "ui/start_window_wiring.h"
#include "ui/text_look.h"
#include "ui/upper_line_edit.h"

namespace {

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Fills the box with the items unless it shows them already. `shown_from` is what the box
// was last filled from: while the items and the box's count are those, nothing is compared
// text by text (the start window refreshes at every key, and the countries are many).
void set_items(QComboBox* box, const std::vector<std::string>& items,
               std::vector<std::string>& shown_from, QString (*shown)(const std::string&) = toQt) {
  if (box->count() == static_cast<int>(items.size())) {
    if (items == shown_from) return;
    bool same = true;
    for (int i = 0; i < box->count() && same; ++i) same = box->itemText(i) == shown(items[i]);
    if (same) {
      shown_from = items;
      return;
    }
  }
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& it : items) texts.append(shown(it));
  box->clear();
  box->addItems(texts);  // in one insertion: the list of countries is long
  shown_from = items;
}

// The entry of the box spelled exactly by the text, or -1.
int entry_spelled(const QComboBox* box, const QString& text) {
  return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

}  // namespace

template <typename F>
void StartWindow::guarded(F&& action) {
  if (beforeAction) beforeAction();
  run_guarded(view_, s_.textes, std::forward<F>(action));
  refresh();
}

StartWindow::StartWindow(Session& session, QtView& view, QWidget* parent)
    : QWidget(parent), s_(session), view_(view) {
  use_program_accessibility();
  setObjectName("Form2");
  new GeometryTracker(this, s_.geometry.form2);
  add_help_key(this, s_, "station");
  choosePath = [this](FileChoice choice) { return askForPath(choice); };
  buildLayout();
  wireHandlers();
  apply_program_texts(this, s_.textes, "Form2");
  // Hidden behind the log window it is brought up to date when it shows again, not after
  // every contact.
  connect(&view_, &QtView::changed, this, [this] {
    if (isVisible()) refresh();
  });
}

QLineEdit* StartWindow::addEdit(const char* name) {
  StartEdit which = *start_edit_named(name);
  QLineEdit* e = edit_is_upper(which) ? new UpperLineEdit(this) : new QLineEdit(this);
  e->setObjectName(name);
  e->installEventFilter(this);
  edits_.push_back({e, which});
  return e;
}

void StartWindow::buildLayout() {
  // The controls sit in a scroll area: on a screen smaller than they need (a small laptop
  // at 200 %) the window still fits and every control can be scrolled to.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("StartScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::NoFocus);  // the controls in it take the focus, not the frame
  outer->addWidget(scroll_);
  auto* content = new QWidget(scroll_);
  content->setObjectName("StartContent");
  scroll_->setWidget(content);
  auto* root = new QVBoxLayout(content);
  // The control taking the focus (by Tab or Enter) is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && scroll_->widget()->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
  });

  // Title, version and the language flags.
  auto* top = new QHBoxLayout;
  QLabel* titre = caption(this, "Titre", "CONCOURS KOVA 160z");
  set_text_look(titre, Qt::darkBlue, true, 20);
  top->addWidget(titre);
  top->addStretch(1);
  std::vector<ClickableLabel*> flags;
  // Each flag is named by its language in that language, as language choosers do.
  const struct {
    const char* code;
    const char* language;
  } languages[] = {{"F", "Fran\u00e7ais"}, {"G", "English"}, {"DL", "Deutsch"},
                   {"PA", "Nederlands"},    {"HA", "Magyar"}};
  for (const auto& [code, language] : languages) {
    auto* flag = new ClickableLabel(this);
    flags.push_back(flag);
    flag->setAccessibleName(QString::fromUtf8(language));
    flag->setObjectName(QString("Image_%1").arg(code));
    flag->setPixmap(QPixmap(QString(":/flags/%1.png").arg(code)));
    flag->setToolTip(code);
    flag->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and chosen with Space, for an operator who keeps to the keyboard.
    flag->setFocusPolicy(Qt::TabFocus);
    flag->setFocusFrame(2, Qt::darkBlue);
    top->addWidget(flag);
  }
  root->addLayout(top);
  version_ = caption(this, "Label_version", "");
  root->addWidget(version_);

  // Station data, two fields a line, read line by line as Tab and Enter go.
  auto* station = new QGroupBox("Caract\u00e9ristiques de la station", this);
  station->setObjectName("Panel2");
  auto* grid = new QGridLayout(station);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(2, 0);
  grid->setHorizontalSpacing(10);
  int line = 0;
  // One line: a caption and its field, and a second pair beside them or the field running on.
  auto add_line = [&](const char* label_name, const QString& label, QWidget* field,
                      const char* label2_name = nullptr, const QString& label2 = {},
                      QWidget* field2 = nullptr) {
    // Each caption names its field for a screen reader.
    QLabel* first = caption(this, label_name, label);
    first->setBuddy(field);
    grid->addWidget(first, line, 0);
    if (!field2) {
      grid->addWidget(field, line, 1, 1, 3);
    } else {
      grid->addWidget(field, line, 1);
      QLabel* second = caption(this, label2_name, label2);
      second->setBuddy(field2);
      grid->addWidget(second, line, 2);
      grid->addWidget(field2, line, 3);
    }
    ++line;
  };

  QLineEdit* call = addEdit("call");
  call->setToolTip("Indicatif de la station");
  QLineEdit* call_op = addEdit("Edit_call_op");
  club_ = new QComboBox(this);
  club_->setObjectName("Club");
  club_->setEditable(true);
  // A club the list lacks is kept as typed, never added to the list.
  club_->setInsertPolicy(QComboBox::NoInsert);
  club_->setMaxVisibleItems(15);
  club_->setToolTip("Club de la station");
  club_->installEventFilter(this);
  QLineEdit* nr_club = addEdit("nr_club");
  nr_club->setToolTip("N\u00b0 de club (0 si <Non Membre>)");
  classe_ = new QComboBox(this);
  classe_->setObjectName("Classe");
  classe_->setEditable(true);
  classe_->setToolTip("Classe puissance");
  classe_->installEventFilter(this);
  dxcc_ = new QComboBox(this);
  dxcc_->setObjectName("ComboBox_DXCC");
  dxcc_->setMaxVisibleItems(5);
  dxcc_->installEventFilter(this);
  dxcc_->setToolTip("DXCC \u00e0 modifier si celui propos\u00e9 est faux");
  QLineEdit* prenom = addEdit("Prenom");
  prenom->setToolTip("Votre pr\u00e9nom");
  QLineEdit* nom = addEdit("nom");
  nom->setToolTip("Votre nom");
  QLineEdit* rue = addEdit("rue");
  rue->setToolTip("Adresse 1");
  QLineEdit* ville = addEdit("Ville");
  ville->setToolTip("Adresse 2");
  QLineEdit* zip = addEdit("Zip");
  zip->setToolTip("Zip");
  QLineEdit* pays = addEdit("pays");
  pays->setToolTip("Votre pays");
  QLineEdit* utc = addEdit("Edit_UTC");

  add_line("Label_call", "Call (ex: F6xxx/P/M...)", call, "Label_call_op",
           "Op\u00e9rateur", call_op);
  add_line("Label_club", "Club", club_, "Label_nr_club", "Club n\u00b0", nr_club);
  add_line("Label_classe", "Cat\u00e9gorie", classe_, "LabelDXCC", "DXCC", dxcc_);
  add_line("Label_prenom", "Pr\u00e9nom", prenom, "Label_nom", "Nom", nom);
  add_line("Label_rue", "Rue", rue);
  add_line("Label_ville", "Ville", ville, "Label_zip", "Code postal", zip);
  add_line("Label_pays", "Pays", pays, "Label_UTC", "D\u00e9calage UTC ", utc);
  root->addWidget(station);

  // Work file, contest date and mail settings side by side.
  auto* lower = new QHBoxLayout;
  auto* file_box = new QGroupBox(this);
  auto* file_form = new QFormLayout(file_box);
  creer_ = new QPushButton("Cr\u00e9er", this);
  creer_->setObjectName("BitBtn_creer");
  creer_->setToolTip("Cr\u00e9ation d'un nouveau fichier / r\u00e9pertoire");
  creer_->installEventFilter(this);
  charger_ = new QToolButton(this);
  charger_->setObjectName("SpeedButton_fichier_charger");
  charger_->setText("Charger");
  charger_->setToolTip("Charger une fichier existant");
  charger_->setAutoRaise(true);
  charger_->setIcon(lazy_standard_icon(style(), QStyle::SP_DialogOpenButton));
  charger_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  charger_->installEventFilter(this);
  file_form->addRow(caption(this, "Label_nouveaufichier", "Nouveau Fichier"), creer_);
  file_form->addRow(caption(this, "Label2", "Fichier Existant"), charger_);
  // The import's caption is the program's own, in the interface language (see refresh).
  importer_ = new QToolButton(this);
  importer_->setObjectName("SpeedButton_importer");
  importer_->setAutoRaise(true);
  importer_->setIcon(lazy_standard_icon(style(), QStyle::SP_FileDialogContentsView));
  importer_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  importer_->installEventFilter(this);
  file_form->addRow(importer_);
  // A long file name is shortened in its middle rather than widening the window.
  nomfichier_ = new ElidedLabel(this);
  nomfichier_->setObjectName("Label_nomfichier");
  set_text_look(nomfichier_, Qt::red);
  file_form->addRow(nomfichier_);
  bienvenue_ = caption(this, "Label_bienvenue", "");
  bienvenue_->setWordWrap(true);
  bienvenue_->hide();
  file_form->addRow(bienvenue_);
  save_ = new QComboBox(this);
  save_->setObjectName("ComboBox_save");
  save_->setEditable(true);
  // The two captions of the backup box sit beside it in the same box, so that both name it.
  auto* backup_row = new QHBoxLayout;
  backup_row->setContentsMargins(0, 0, 0, 0);
  for (QLabel* part : {caption(this, "Label3", "Sauvegarde"),
                       caption(this, "Label5", "s\u00e9curit\u00e9 sur")}) {
    backup_row->addWidget(part);
    part->setBuddy(save_);
  }
  const int backup = file_form->rowCount();
  file_form->setLayout(backup, QFormLayout::LabelRole, backup_row);
  file_form->setWidget(backup, QFormLayout::FieldRole, save_);
  lower->addWidget(file_box, 1);

  auto* mail_box = new QGroupBox(this);
  auto* mail_form = new QFormLayout(mail_box);
  date_ = new QDateEdit(this);
  date_->setObjectName("DateTimePicker1");
  date_->setDisplayFormat("dd/MM/yyyy");
  date_->setCalendarPopup(true);
  date_->installEventFilter(this);
  mail_form->addRow(caption(this, "Label_date", ""), date_);
  mail_form->addRow(new QLabel("Email", this), addEdit("Edit_email"));
  mail_form->addRow(new QLabel("Smtp", this), addEdit("Edit_smtp"));
  mail_form->addRow(new QLabel("Port", this), addEdit("Edit_port"));
  lower->addWidget(mail_box, 1);
  root->addLayout(lower);
  for (QFormLayout* form : {file_form, mail_form}) link_form_captions(form);
  for (QComboBox* box : {club_, classe_, dxcc_, save_}) keep_focus_on_arrows(box);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("BitBtn_OK");
  ok_->setEnabled(false);
  ok_->setDefault(false);
  ok_->setAutoDefault(false);
  exit_ = new QPushButton("Annuler", this);
  exit_->setObjectName("BitBtn_Exit");
  exit_->setToolTip("Fin du programme");
  ok_->installEventFilter(this);
  exit_->installEventFilter(this);
  // Escape does what Annuler does.
  on_escape(this, [this] { exit_->click(); });
  buttons->addWidget(ok_);
  buttons->addWidget(exit_);
  root->addLayout(buttons);

  mise_a_jour_ = caption(this, "Label_mise_a_jour", "");
  // A report longer than the window (a refusal quoting a line) wraps instead of widening it.
  mise_a_jour_->setWordWrap(true);
  mise_a_jour_->hide();
  root->addWidget(mise_a_jour_);

  panel_info_ = caption(this, "Panel_info",
                        "Vous devez remplir tous les champs, cr\u00e9er un fichier de travail, ou "
                        "charger un fichier  existant");
  panel_info_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel_info_->setWordWrap(true);
  root->addWidget(panel_info_);

  // Tab and Enter go in the order the window reads: the language flags at the top, the
  // station data line by line, the work file, then the date and mail settings beside it,
  // OK and the end. The window opens with the focus in the call, so that an operator can
  // type at once.
  QList<QWidget*> order(flags.begin(), flags.end());
  order += QList<QWidget*>{call,   call_op, club_, nr_club, classe_, dxcc_,
                           prenom, nom,     rue,   ville,   zip,     pays,
                           utc,    creer_,  charger_, importer_, save_, date_,
                           findChild<QLineEdit*>("Edit_email"),
                           findChild<QLineEdit*>("Edit_smtp"),
                           findChild<QLineEdit*>("Edit_port"), ok_, exit_};
  for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  call->setFocus();
  resize(760, 560);
}

void StartWindow::wireHandlers() {
  for (const EditField& f : edits_) {
    connect(f.edit, &QLineEdit::textEdited, this, [this, f](const QString& text) {
      guarded([&] { edit_change(s_, view_, f.which, fromQt(text)); });
    });
  }
  // A pick moves on only from the list itself: a club name typed and left with Tab is also
  // reported as picked once the focus is already in the next field.
  connect(club_, &QComboBox::activated, this, [this](int index) {
    Focus next = Focus::Stay;
    guarded([&] { next = ClubClick(s_, index); });
    if (next == Focus::Next && club_->hasFocus() && !browsing_with_arrows(club_))
      focusNextChild();
  });
  connect(club_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!refreshing_) guarded([&] { ClubChange(s_, fromQt(text)); });
  });
  connect(classe_, &QComboBox::activated, this, [this](int index) {
    Focus next = Focus::Stay;
    guarded([&] { next = ClasseClick(s_, index); });
    if (next == Focus::Next && classe_->hasFocus() && !browsing_with_arrows(classe_))
      focusNextChild();
  });
  // The selection reaches the core as it changes (arrow keys, a pick, typing), so that the
  // refresh after it shows the new entry instead of the one stored before.
  connect(classe_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!refreshing_) guarded([&] { ClasseChange(s_, index); });
  });
  // A text typed is the category it spells, or none (OK waits for one).
  connect(classe_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!refreshing_)
      guarded([&] { ClasseChange(s_, entry_spelled(classe_, text)); });
  });
  connect(dxcc_, &QComboBox::activated, this,
          [this](int index) { guarded([&] { ComboBox_DXCCChange(s_, index); }); });
  connect(save_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { s_.start.ComboBox_save_text = pathFromQt(text); });
  connect(date_, &QDateEdit::dateChanged, this, [this](QDate d) {
    if (!refreshing_) s_.start.DateTimePicker1 = Date{d.year(), d.month(), d.day()};
  });
  connect(creer_, &QPushButton::clicked, this, &StartWindow::createFile);
  connect(charger_, &QToolButton::clicked, this, &StartWindow::loadFile);
  connect(importer_, &QToolButton::clicked, this, &StartWindow::importLog);
  connect(ok_, &QPushButton::clicked, this, &StartWindow::okClicked);
  connect(exit_, &QPushButton::clicked, this, [this] { close(); });
  for (auto* flag : findChildren<ClickableLabel*>()) {
    connect(flag, &ClickableLabel::clicked, this, [this, flag] {
      static const QStringList codes{"F", "G", "DL", "PA", "HA"};
      int code = static_cast<int>(codes.indexOf(flag->objectName().mid(6))) + 1;
      guarded([&] { choose_language(s_, view_, code); });
    });
  }
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto edit = start_edit_named(watched->objectName());
    bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && edit && edit_key_press(*edit, '\r') == Focus::Next) {
      focusNextChild();
      return true;
    }
    // The country as shown is the one chosen: Enter moves on, as from every station field.
    if (enter && watched == dxcc_) {
      focusNextChild();
      return true;
    }
    // Enter presses the focused button, as Space does.
    if (auto* button = qobject_cast<QAbstractButton*>(watched); enter && button) {
      if (button->isEnabled()) button->click();
      return true;
    }
    // The date is one stop of the Tab order, not one per day, month and year.
    if (watched == date_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  } else if (event->type() == QEvent::FocusOut && !refreshing_) {
    QString name = watched->objectName();
    guarded([&] { start_control_exited(s_, name); });
  }
  return QWidget::eventFilter(watched, event);
}

void StartWindow::refresh() {
  refreshing_ = true;
  StartControls& c = s_.start;
  for (const EditField& f : edits_) {
    QString t = toQt(edit_text(s_, f.which));
    if (f.edit->text() != t) f.edit->setText(t);
  }
  set_items(club_, c.Club_items, items_shown_[0]);
  // The entry selected, or the club typed or loaded that the list lacks. A text being
  // typed is already shown: it is left alone, with its cursor and its completion.
  const bool club_entry = c.Club_index >= 0 && c.Club_index < club_->count();
  const QString club = club_entry ? club_->itemText(c.Club_index) : toQt(c.Club_text);
  if (club_->currentText() != club) {
    if (club_entry)
      club_->setCurrentIndex(c.Club_index);
    else
      club_->setEditText(club);
  }
  set_items(classe_, c.Classe_items, items_shown_[1]);
  // The selected category. With none, a text typed is left as it stands; a category still
  // shown gives way to the station's own (a loaded file's, when it is none of the list).
  if (c.Classe_index >= 0) {
    if (classe_->currentText() != classe_->itemText(c.Classe_index))
      classe_->setCurrentIndex(c.Classe_index);
  } else if (entry_spelled(classe_, classe_->currentText()) >= 0 &&
             classe_->currentText() != toQt(s_.station.classe)) {
    classe_->setEditText(toQt(s_.station.classe));
  }
  set_items(dxcc_, c.ComboBox_DXCC_items, items_shown_[2]);
  if (dxcc_->currentIndex() != c.ComboBox_DXCC_index) dxcc_->setCurrentIndex(c.ComboBox_DXCC_index);
  // The backup choices are folders: system paths, not Windows-1252 texts.
  set_items(save_, c.ComboBox_save_items, items_shown_[3], pathToQt);
  if (save_->currentText() != pathToQt(c.ComboBox_save_text))
    save_->setEditText(pathToQt(c.ComboBox_save_text));
  QDate d(c.DateTimePicker1.year, c.DateTimePicker1.month, c.DateTimePicker1.day);
  if (date_->date() != d) date_->setDate(d);
  // No work file named yet: the operator is asked for one.
  nomfichier_->setFullText(interfaceText(s_.textes, c.Label_nomfichier.empty()
                                                    ? s_.textes.text(Txt::MsgFileToChoose)
                                                    : c.Label_nomfichier));
  // The work file made or loaded is said at once: a label's new text is not.
  if (c.Label_nomfichier != file_said_) {
    file_said_ = c.Label_nomfichier;
    if (!file_said_.empty() && isActiveWindow()) say(focusWidget(), nomfichier_->text());
  }
  bienvenue_->setText(interfaceText(s_.textes, c.Label_bienvenue));
  bienvenue_->setVisible(!c.Label_bienvenue.empty());
  version_->setText(toQt(c.Label_version));
  ok_->setEnabled(c.BitBtn_OK_enabled);
  const QString import_text = programText(s_.textes, Txt::ImportCommand);
  if (importer_->text() != import_text) importer_->setText(import_text);
  if (applied_texts_ != s_.textes.Form2) {
    applied_texts_ = s_.textes.Form2;
    apply_language_texts(this, applied_texts_, s_.textes.code_page);
    apply_program_texts(this, s_.textes, "Form2");
  }
  growToContent();
  refreshing_ = false;
}

QString StartWindow::askForPath(FileChoice choice) {
  QString folder = pathToQt(s_.files.Dossier_files);
  if (choice == FileChoice::LogToImport)
    return pathToQt(
        view_.askLogToImport(s_.textes.text(Txt::ImportChooseLog), s_.files.Dossier_files));
  const LanguageTexts& t = s_.textes;
  const QString filter = work_file_filter(t);
  return choice == FileChoice::NewFile
             ? QFileDialog::getSaveFileName(this, interfaceText(t, t.text(Txt::TitleNewFile)),
                                            folder, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite)
             : QFileDialog::getOpenFileName(this, interfaceText(t, t.text(Txt::TitleLoadFile)),
                                            folder, filter);
}

void StartWindow::createFile() {
  bool ready = false;
  guarded([&] { ready = Dossier_files_pret(s_, view_) && Peut_changer_journal(s_, view_); });
  if (!ready) return;
  QString path = choosePath(FileChoice::NewFile);
  guarded([&] { BitBtn_creerClick(s_, view_, pathFromQt(path)); });
}

void StartWindow::importLog() {
  bool ready = false;
  guarded([&] { ready = Dossier_files_pret(s_, view_) && Peut_changer_journal(s_, view_); });
  if (!ready) return;
  const QString log = choosePath(FileChoice::LogToImport);
  if (log.isEmpty()) return;
  const QString target = choosePath(FileChoice::NewFile);
  guarded([&] {
    if (Importer_journal(s_, view_, pathFromQt(log), pathFromQt(target)))
      SpeedButton_fichier_chargerClick(s_, view_, s_.files.Chemin_fichier);
  });
}

void StartWindow::loadFile() {
  bool ready = false;
  guarded([&] { ready = Dossier_files_pret(s_, view_) && Peut_changer_journal(s_, view_); });
  if (!ready) return;
  QString path = choosePath(FileChoice::ExistingFile);
  guarded([&] { SpeedButton_fichier_chargerClick(s_, view_, pathFromQt(path)); });
}

void StartWindow::okClicked() {
  // The focused field's exit handler runs first, as when the button takes the focus.
  if (QWidget* w = focusWidget()) guarded([&] { start_control_exited(s_, w->objectName()); });
  bool hand_over = false;
  guarded([&] { hand_over = BitBtn_OKClick(s_, view_); });
  if (hand_over) Q_EMIT handOver();
}

void StartWindow::offerOk() {
  refresh();
  if (ok_->isEnabled()) ok_->setFocus();
}

void StartWindow::showUpdateReport(const QString& report) {
  QStringList lines = report.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  mise_a_jour_->setText(lines.join("  \u2014  "));
  mise_a_jour_->setVisible(!lines.isEmpty());
  growToContent();
}

void StartWindow::growToContent() {
  if (!isVisible() || !screen()) return;
  QWidget* content = scroll_->widget();
  const int width = scroll_->viewport()->width();
  const int needed =
      content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
  const int missing = needed - scroll_->viewport()->height();
  if (missing <= 0) return;
  const QRect room = screen()->availableGeometry();
  const int frame = frameGeometry().height() - height();
  resize(this->width(), std::min(height() + missing, room.height() - frame));
  if (frameGeometry().bottom() > room.bottom())
    move(pos().x(), std::max(room.top(), room.bottom() + 1 - frameGeometry().height()));
}

void StartWindow::closeEvent(QCloseEvent* event) {
  // The field being typed is taken first, as when the focus leaves it.
  if (QWidget* w = focusWidget(); w && !refreshing_)
    guarded([&] { start_control_exited(s_, w->objectName()); });
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  guarded([&] { start_window_close(s_, view_); });
  event->accept();
  Q_EMIT exitRequested();
}

QSize StartWindow::minimumSizeHint() const {
  return scroll_ ? scroll_->widget()->minimumSizeHint() : QWidget::minimumSizeHint();
}

void StartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
  // Shown at start and on the way back from the log window: the activations from outside.
  // Closing a box of our own shows nothing, so it does not start the update again.
  QTimer::singleShot(0, this, [this] { Q_EMIT activatedFromOutside(); });
}
