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
#include "config/languages.h"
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

void StartWindow::wireHandlers() {
  wireFields();
  wireButtons();
}

void StartWindow::wireFields() {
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
}

void StartWindow::wireButtons() {
  connect(creer_, &QPushButton::clicked, this, &StartWindow::createFile);
  connect(charger_, &QToolButton::clicked, this, &StartWindow::loadFile);
  connect(importer_, &QToolButton::clicked, this, &StartWindow::importLog);
  connect(ok_, &QPushButton::clicked, this, &StartWindow::okClicked);
  connect(exit_, &QPushButton::clicked, this, [this] { close(); });
  for (const Language& language : kLanguages) {
    auto* flag = findChild<ClickableLabel*>(QString("Image_%1").arg(language.flag));
    connect(flag, &ClickableLabel::clicked, this,
            [this, code = language.code] { guarded([&] { choose_language(s_, view_, code); }); });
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
  guarded([&] { Importer_journal(s_, view_, pathFromQt(log), pathFromQt(target)); });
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
