#include "ui/mail_window.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "model/session.h"
#include "ui/clickable_label.h"
#include "ui/geometry_tracker.h"
#include "ui/guarded.h"
#include "ui/qt_text.h"
#include "ui/qt_view.h"

namespace {
QLabel* panel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumHeight(22);
  return l;
}
}  // namespace

MailWindow::MailWindow(Session& session, QtView& view, QTimer& clock, MailSender& sender,
                       FileOpener& opener, QWidget* parent)
    : QWidget(parent), s_(session), view_(view), clock_(clock), sender_(sender), opener_(opener) {
  setObjectName("Form_mail");
  new GeometryTracker(this, s_.geometry.form_mail);
  setWindowTitle("ENVOI CR");
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  de_ = panel(this, "Panel_DE");
  destinataire_ = new QLineEdit(this);
  destinataire_->setObjectName("Edit_Ad_Destinataire");
  destinataire_->setToolTip("Champ modifiable");
  erreur_ = new QLabel("Label_erreur", this);
  erreur_->setObjectName("Label_erreur");
  erreur_->setStyleSheet("color: red; font-weight: bold;");
  erreur_->hide();
  auto* to_row = new QHBoxLayout;
  to_row->addWidget(destinataire_, 1);
  to_row->addWidget(erreur_);
  cc_ = panel(this, "Panel_CC");
  objet_ = panel(this, "Panel_objet");
  pj_ = panel(this, "Panel_PJ");
  auto* image = new ClickableLabel(this);
  image->setObjectName("Image1");
  image->setToolTip("Voir la pi\u00e8" "ce jointe");
  image->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(20, 20));
  image->setCursor(Qt::PointingHandCursor);
  auto* pj_row = new QHBoxLayout;
  pj_row->addWidget(image);
  pj_row->addWidget(pj_, 1);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  form->addRow("De", de_);
  form->addRow("A", to_row);
  form->addRow("CC", cc_);
  form->addRow("Objet", objet_);
  form->addRow("Pi\u00e8" "ce jointe", pj_row);
  form->addRow("Message", memo_);
  column->addLayout(form, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* envoi = new QPushButton("Envoi de l'email", this);
  envoi->setObjectName("Button_envoi");
  auto* annuler = new QPushButton("Annuler", this);
  annuler->setObjectName("BitBtn_annuler");
  buttons->addWidget(envoi);
  buttons->addWidget(annuler);
  column->addLayout(buttons);

  connect(&view_, &QtView::changed, this,
          [this] { setWindowTitle(toQt(s_.textes.Form_mail_caption, s_.textes.code_page)); });
  connect(destinataire_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.Edit_Ad_Destinataire = fromQt(text);
    Edit_Ad_DestinataireChange(form_);
    refresh();
  });
  connect(image, &ClickableLabel::clicked, this, [this] { Image1Click(s_, opener_); });
  connect(envoi, &QPushButton::clicked, this, [this] {
    run_guarded(view_, [&] { Button_envoiClick(s_, form_, view_, *this, sender_); });
    refresh();
  });
  connect(annuler, &QPushButton::clicked, this,
          [this] { run_guarded(view_, [&] { BitBtn_annulerClick(s_, *this); }); });
}

void MailWindow::prepare() {
  if (preparing_) return;
  preparing_ = true;
  run_guarded(view_, [&] { Prepare_mail(s_, form_, view_, *this); });
  preparing_ = false;
  refresh();
}

void MailWindow::refresh() {
  de_->setText(toQt(form_.Panel_DE));
  if (destinataire_->text() != toQt(form_.Edit_Ad_Destinataire))
    destinataire_->setText(toQt(form_.Edit_Ad_Destinataire));
  erreur_->setVisible(form_.Label_erreur_visible);
  cc_->setText(toQt(form_.Panel_CC));
  objet_->setText(toQt(form_.Panel_objet));
  pj_->setText(toQt(form_.Panel_PJ));
  QStringList lines;
  for (const std::string& l : form_.Memo1) lines << toQt(l);
  memo_->setPlainText(lines.join('\n'));
  setWindowTitle(toQt(s_.textes.Form_mail_caption, s_.textes.code_page));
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
