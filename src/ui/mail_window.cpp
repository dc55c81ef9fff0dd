#include "ui/mail_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "session/session.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/geometry_tracker.h"
#include "ui/guarded.h"
#include "ui/help_link.h"
#include "ui/language_apply.h"
#include "ui/mail_send_runner.h"
#include "ui/escape_key.h"
#include "ui/qt_text.h"
#include "ui/qt_view.h"
#include "ui/text_look.h"

namespace {
QLabel* panel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumHeight(22);
  // A stop of the Tab order, read by a screen reader as Tab reaches it, as the fields are.
  l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  l->setFocusPolicy(Qt::StrongFocus);
  return l;
}

// A caption of the form, named for its text in the language files.
QLabel* caption(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}
}  // namespace

MailWindow::MailWindow(Session& session, QtView& view, QTimer& clock, MailSender& sender,
                       FileOpener& opener, PasswordStore& passwords, QWidget* parent)
    : QWidget(parent),
      s_(session),
      view_(view),
      clock_(clock),
      sender_(sender),
      opener_(opener),
      passwords_(passwords) {
  use_program_accessibility();
  setObjectName("Form_mail");
  new GeometryTracker(this, s_.geometry.form_mail);
  add_help_key(this, s_, "mail");
  setWindowTitle("ENVOI CR");
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  buildMessageRows(form);
  buildLoginRows(form);
  column->addLayout(form, 1);
  // Why the last send failed: the window stays open with it, so that the operator corrects
  // what it names and sends again.
  statut_ = new QLabel(this);
  statut_->setObjectName("Label_statut");
  statut_->setWordWrap(true);
  set_text_look(statut_, Qt::red);
  statut_->hide();
  column->addWidget(statut_);
  link_form_captions(form);
  column->addLayout(buildButtons());
  buildProgress();
  showLanguage();
  connect(&view_, &QtView::changed, this, &MailWindow::showLanguage);
  wireHandlers();
}

// The sender, the recipient, the copy, the subject, the attachment and the message.
void MailWindow::buildMessageRows(QFormLayout* form) {
  de_ = panel(this, "Panel_DE");
  destinataire_ = new QLineEdit(this);
  destinataire_->setObjectName("Edit_Ad_Destinataire");
  erreur_ = caption(this, "Label_erreur");
  set_text_look(erreur_, Qt::red);
  erreur_->hide();
  auto* to_row = new QHBoxLayout;
  to_row->addWidget(destinataire_, 1);
  to_row->addWidget(erreur_);
  cc_ = panel(this, "Panel_CC");
  objet_ = panel(this, "Panel_objet");
  pj_ = panel(this, "Panel_PJ");
  auto* pj_row = new QHBoxLayout;
  pj_row->addWidget(buildAttachmentPicture());
  pj_row->addWidget(pj_, 1);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setTabChangesFocus(true);  // Tab goes on to the next field, as in the others
  form->addRow(caption(this, "Label_de"), de_);
  form->addRow(caption(this, "Label_a"), to_row);
  form->addRow("CC", cc_);
  form->addRow(caption(this, "Label_objet"), objet_);
  form->addRow(caption(this, "Label_pj"), pj_row);
  form->addRow(caption(this, "Label_message"), memo_);
}

ClickableLabel* MailWindow::buildAttachmentPicture() {
  auto* image = new ClickableLabel(this);
  image->setObjectName("Image1");
  image->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(20, 20));
  image->setCursor(Qt::PointingHandCursor);
  // Opened by keyboard as well (Space or Enter), for an operator who does not see it.
  image->setFocusPolicy(Qt::StrongFocus);
  image->setFocusFrame(2, Qt::darkBlue);
  setTabOrder(image, pj_);  // Tab reads the row from the left, the preview first
  return image;
}

// The login: today's providers want an encrypted connection and a password.
void MailWindow::buildLoginRows(QFormLayout* form) {
  securite_ = new QComboBox(this);
  securite_->setObjectName("ComboBox_securite");
  for (SmtpSecurity choice : {SmtpSecurity::None, SmtpSecurity::StartTls, SmtpSecurity::Tls})
    securite_->addItem(toQt(security_label(choice)), static_cast<int>(choice));
  utilisateur_ = new QLineEdit(this);
  utilisateur_->setObjectName("Edit_utilisateur");
  mot_de_passe_ = new QLineEdit(this);
  mot_de_passe_->setObjectName("Edit_mot_de_passe");
  mot_de_passe_->setEchoMode(QLineEdit::Password);
  memoriser_ = new QCheckBox(this);
  memoriser_->setObjectName("CheckBox_memoriser");
  auto* login_row = new QHBoxLayout;
  login_row->addWidget(utilisateur_, 1);
  login_row->addWidget(mot_de_passe_, 1);
  form->addRow(caption(this, "Label_securite"), securite_);
  form->addRow(caption(this, "Label_identifiant"), login_row);
  form->addRow("", memoriser_);
  login_caption_ = qobject_cast<QLabel*>(form->labelForField(login_row));
}

// The send's progress, then Send, Stop (while it sends) and Annuler.
QLayout* MailWindow::buildButtons() {
  auto* buttons = new QHBoxLayout;
  progression_ = new QProgressBar(this);
  progression_->setObjectName("ProgressBar_envoi");
  progression_->hide();
  buttons->addWidget(progression_, 1);
  buttons->addStretch(1);
  envoi_ = new QPushButton(this);
  envoi_->setObjectName("Button_envoi");
  stop_ = new QPushButton(this);
  stop_->setObjectName("Button_stop");
  stop_->hide();
  annuler_ = new QPushButton(this);
  annuler_->setObjectName("BitBtn_annuler");
  buttons->addWidget(envoi_);
  buttons->addWidget(stop_);
  buttons->addWidget(annuler_);
  return buttons;
}

// The send runs beside the window; the bar follows it ten times a second.
void MailWindow::buildProgress() {
  runner_ = std::make_unique<MailSendRunner>(sender_);
  runner_->onFinished = [this](const MailSendResult& r) { sendEnded(r); };
  progress_timer_ = new QTimer(this);
  progress_timer_->setInterval(100);
  connect(progress_timer_, &QTimer::timeout, this, [this] {
    const long long total = runner_->total();
    progression_->setRange(0, total > 0 ? 1000 : 0);  // no total yet: a busy bar
    if (total > 0) progression_->setValue(static_cast<int>(runner_->sent() * 1000 / total));
  });
}

void MailWindow::wireHandlers() {
  connect(destinataire_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.Edit_Ad_Destinataire = fromQt(text);
    Edit_Ad_DestinataireChange(form_);
    refresh();
  });
  connect(findChild<ClickableLabel*>("Image1"), &ClickableLabel::clicked, this,
          [this] { Image1Click(s_, opener_); });
  connect(securite_, &QComboBox::activated, this, [this](int index) {
    Securite_change(s_, form_, static_cast<SmtpSecurity>(securite_->itemData(index).toInt()));
  });
  connect(utilisateur_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Utilisateur_change(s_, form_, fromQt(text)); });
  connect(mot_de_passe_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.Mot_de_passe = text.toStdString(); });
  connect(memoriser_, &QCheckBox::toggled, this, [this](bool on) { form_.Memoriser = on; });
  connect(envoi_, &QPushButton::clicked, this, &MailWindow::send);
  connect(stop_, &QPushButton::clicked, this, [this] { runner_->cancel(); });
  connect(annuler_, &QPushButton::clicked, this,
          [this] { run_guarded(view_, s_.textes, [&] { BitBtn_annulerClick(s_, *this); }); });
  // Escape does what Annuler does, while Annuler can be pressed.
  on_escape(this, [this] {
    if (annuler_->isEnabled()) annuler_->click();
  });
}

MailWindow::~MailWindow() = default;

bool MailWindow::sending() const { return runner_->running(); }

void MailWindow::send() {
  if (runner_->running()) return;
  std::optional<MailSendJob> job;
  const BoxesOver over(view_, this);
  run_guarded(view_, s_.textes, [&] { job = Debut_envoi(s_, form_, view_, *this); });
  if (job && runner_->start(std::move(*job))) showSending(true);
  refresh();
}

void MailWindow::sendEnded(const MailSendResult& result) {
  showSending(false);
  // The server took the login: the password is kept or forgotten as the operator asked.
  if (result.outcome == SendOutcome::Sent || result.outcome == SendOutcome::Unconfirmed)
    run_guarded(view_, s_.textes, [&] { Garde_mot_de_passe(s_, form_, passwords_, view_); });
  {
    // A failure is told over this window, which stays in front with its reason.
    const BoxesOver over(view_, this);
    run_guarded(view_, s_.textes, [&] { Fin_envoi(s_, form_, view_, *this, result); });
  }
  refresh();
  if (isVisible()) {
    raise();
    activateWindow();
  }
  // Refused for want of encryption: the choice to change is the next key press away.
  if (result.outcome == SendOutcome::LoginInClear) securite_->setFocus();
}

// While the message goes: progress and the stop button instead of the send button.
void MailWindow::showSending(bool on) {
  progression_->setVisible(on);
  progression_->setRange(0, 0);
  stop_->setVisible(on);
  envoi_->setEnabled(!on);
  annuler_->setEnabled(!on);
  for (QWidget* w : std::initializer_list<QWidget*>{destinataire_, securite_, utilisateur_,
                                                    mot_de_passe_, memoriser_})
    w->setEnabled(!on);
  if (on)
    progress_timer_->start();
  else
    progress_timer_->stop();
}

void MailWindow::prepare() {
  if (preparing_ || sending()) return;  // the message on its way stays as it is
  preparing_ = true;
  run_guarded(view_, s_.textes, [&] { Prepare_mail(s_, form_, view_, *this); });
  if (!password_read_) {  // the keyring is asked once a run
    password_read_ = true;
    Lit_mot_de_passe(s_, form_, passwords_);
  }
  preparing_ = false;
  refresh();
}

// A panel is a Tab stop. A screen reader says the caption of a panel that is its label's
// buddy and then its name, which is its value, so that the sender and the copy, which often
// show the same address, are told apart; a panel that shares its caption with another
// control (the attachment and its preview) carries the caption in its name. An empty panel
// is named by its caption alone.
void MailWindow::showPanel(QLabel* panel, const QString& caption, const QString& value) {
  panel->setText(value);
  const auto labels = findChildren<QLabel*>();
  const bool captioned =
      std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == panel; });
  const QString shown = value.simplified();
  const QString name = shown.isEmpty() ? caption : captioned ? shown : caption + " " + shown;
  if (panel->accessibleName() != name) panel->setAccessibleName(name);
}

void MailWindow::refresh() {
  showLanguage();  // first: the panels are named after their captions
  showPanel(de_, findChild<QLabel*>("Label_de")->text(), toQt(form_.Panel_DE));
  if (destinataire_->text() != toQt(form_.Edit_Ad_Destinataire))
    destinataire_->setText(toQt(form_.Edit_Ad_Destinataire));
  erreur_->setVisible(form_.Label_erreur_visible);
  statut_->setText(interfaceText(s_.textes, form_.Label_statut));
  statut_->setVisible(!form_.Label_statut.empty());
  showPanel(cc_, "CC", toQt(form_.Panel_CC));
  showPanel(objet_, findChild<QLabel*>("Label_objet")->text(), toQt(form_.Panel_objet));
  showPanel(pj_, findChild<QLabel*>("Label_pj")->text(), toQt(form_.Panel_PJ));
  QStringList lines;
  for (const std::string& l : form_.Memo1) lines << interfaceText(s_.textes, l);
  memo_->setPlainText(lines.join('\n'));
  securite_->setCurrentIndex(securite_->findData(static_cast<int>(form_.Securite)));
  if (utilisateur_->text() != toQt(form_.Utilisateur)) utilisateur_->setText(toQt(form_.Utilisateur));
  if (mot_de_passe_->text().toStdString() != form_.Mot_de_passe)
    mot_de_passe_->setText(QString::fromStdString(form_.Mot_de_passe));
  memoriser_->setChecked(form_.Memoriser);
}

void MailWindow::showLanguage() {
  setWindowTitle(toQt(s_.textes.Form_mail_caption, s_.textes.code_page));
  if (shown_texts_ != s_.textes.program || shown_texts_.empty()) {
    shown_texts_ = s_.textes.program;
    apply_program_texts(this, s_.textes, "Form_mail");
    securite_->setItemText(securite_->findData(static_cast<int>(SmtpSecurity::None)),
                           programText(s_.textes, Txt::MailSecurityNone));
  }
  // The login and the password share one caption ("login / password"): each takes its part.
  if (login_caption_) {
    const QString both = login_caption_->text();
    utilisateur_->setAccessibleName(both.section('/', 0, 0).trimmed());
    mot_de_passe_->setAccessibleName(both.section('/', 1).trimmed());
  }
}

void MailWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // A box of ours taking the focus is no activation from outside when it gives it back.
    modal_away_ = QApplication::activeModalWidget() != nullptr;
    return;
  }
  if (modal_away_ || prepared_on_show_) {
    modal_away_ = prepared_on_show_ = false;
    return;
  }
  prepare();
}

void MailWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Opening the window is its first activation, with or without a window manager.
  prepared_on_show_ = true;
  QTimer::singleShot(0, this, &MailWindow::prepare);
}

void MailWindow::stopTimer() { clock_.stop(); }
void MailWindow::startTimer() { clock_.start(); }
void MailWindow::closeMailWindow() { hide(); }
