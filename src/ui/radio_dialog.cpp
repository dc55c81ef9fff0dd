#include "ui/radio_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "radio/cw_protocol.h"
#include "ui/qt_text.h"
#include "ui/text_look.h"

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

// A number as typed; text that is no number reads as 0, which no setting accepts.
int number(const QLineEdit* e) {
  bool ok = false;
  int v = e->text().trimmed().toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

RadioDialog::RadioDialog(const RadioSettings& current, QWidget* parent) : QDialog(parent) {
  setObjectName("RadioDialog");
  setWindowTitle("Radio et CW");
  setMinimumWidth(460);
  auto* column = new QVBoxLayout(this);

  auto* radio = new QGroupBox("Radio (rigctld)", this);
  auto* rf = new QFormLayout(radio);
  rig_on_ = new QCheckBox("Lire la fr\u00e9quence de la radio", radio);
  rig_on_->setObjectName("RigOn");
  rig_on_->setChecked(current.rig_on);
  rig_host_ = edit(radio, "RigHost", QString::fromStdString(current.rig_host));
  rig_port_ = edit(radio, "RigPort", QString::number(current.rig_port));
  rf->addRow(rig_on_);
  rf->addRow("Adresse", rig_host_);
  rf->addRow("Port", rig_port_);
  column->addWidget(radio);

  auto* cw = new QGroupBox("Manipulateur (cwdaemon)", this);
  auto* cf = new QFormLayout(cw);
  cw_on_ = new QCheckBox("Envoyer la CW par cwdaemon", cw);
  cw_on_->setObjectName("CwOn");
  cw_on_->setChecked(current.cw_on);
  cw_host_ = edit(cw, "CwHost", QString::fromStdString(current.cw_host));
  cw_port_ = edit(cw, "CwPort", QString::number(current.cw_port));
  wpm_ = edit(cw, "CwSpeed", QString::number(current.wpm));
  enter_sends_ = new QCheckBox("Entr\u00e9e envoie l'\u00e9change puis TU", cw);
  enter_sends_->setObjectName("EnterSends");
  enter_sends_->setChecked(current.enter_sends);
  cf->addRow(cw_on_);
  cf->addRow("Adresse", cw_host_);
  cf->addRow("Port", cw_port_);
  cf->addRow("Vitesse (wpm)", wpm_);
  cf->addRow(enter_sends_);
  column->addWidget(cw);

  auto* msgs = new QGroupBox("Messages", this);
  auto* mf = new QFormLayout(msgs);
  for (int n = 0; n < cw_protocol::kMessages; ++n) {
    const QString name = QString("F%1").arg(n + 1);
    messages_[n] = new QLineEdit(toQt(current.messages[n]), msgs);
    messages_[n]->setObjectName("Message" + name);
    mf->addRow(name, messages_[n]);
  }
  auto* legend = new QLabel(
      "$MYCALL indicatif \u00b7 $CALL indicatif saisi \u00b7 $NAME pr\u00e9nom \u00b7 "
      "$CLUB club \u00b7 $NR n\u00b0 de club \u00b7 $QSONR n\u00b0 du QSO",
      this);
  legend->setWordWrap(true);
  column->addWidget(msgs);
  column->addWidget(legend);

  error_ = new QLabel(this);
  error_->setObjectName("RadioError");
  set_text_look(error_, Qt::red);
  column->addWidget(error_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RadioDialog::tryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

RadioSettings RadioDialog::settings() const {
  RadioSettings r;
  r.rig_on = rig_on_->isChecked();
  r.rig_host = rig_host_->text().trimmed().toStdString();
  r.rig_port = number(rig_port_);
  r.cw_on = cw_on_->isChecked();
  r.cw_host = cw_host_->text().trimmed().toStdString();
  r.cw_port = number(cw_port_);
  r.wpm = number(wpm_);
  r.enter_sends = enter_sends_->isChecked();
  for (int n = 0; n < cw_protocol::kMessages; ++n) {
    r.messages[n] = fromQt(messages_[n]->text());
    if (r.messages[n].empty()) r.messages[n] = cw_protocol::default_messages()[n];
  }
  return r;
}

void RadioDialog::tryAccept() {
  const std::string error = check_radio_settings(settings());
  error_->setText(toQt(error));
  if (error.empty()) accept();
}
