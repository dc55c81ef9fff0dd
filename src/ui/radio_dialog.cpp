/*
 * Builds the radio and keyer settings dialog from the current settings in three groups whose
 * captions take their texts from the language file by object name. settings() reads the fields
 * back, turning unreadable numbers into 0 and empty messages into their defaults. OK goes through
 * tryAccept, which closes the dialog only when check_radio_settings returns no reason.
 */
#include "ui/radio_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "session/session.h"
#include "radio/cw_protocol.h"
#include "ui/accessibility.h"
#include "ui/language_apply.h"
#include "ui/qt_text.h"
#include "ui/text_look.h"

namespace {

// Each helper only creates the widget and gives it its object name; captions and group boxes get
// their texts later, by that name, from apply_program_texts.
QLineEdit* edit(QWidget* parent, const char* name, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

// A caption of the form, named for its text in the language files.
QLabel* caption(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

QGroupBox* group(QWidget* parent, const char* name) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(name);
  return g;
}

QCheckBox* check_box(QWidget* parent, const char* name, bool checked) {
  auto* c = new QCheckBox(parent);
  c->setObjectName(name);
  c->setChecked(checked);
  return c;
}

// A number as typed; text that is no number reads as 0, which no setting accepts.
int number(const QLineEdit* e) {
  bool ok = false;
  // Surrounding blanks are ignored: " 4532 " reads as 4532, while "45a" fails toInt and gives 0.
  int v = e->text().trimmed().toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

RadioDialog::RadioDialog(const RadioSettings& current, const LanguageTexts& texts,
                         QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName("RadioDialog");
  setMinimumWidth(460);
  auto* column = new QVBoxLayout(this);
  column->addWidget(buildRadioGroup(current));
  column->addWidget(buildKeyerGroup(current));
  QGroupBox* msgs = buildMessagesGroup(current);
  QLabel* legend = caption(this, "Label_variables");
  // Word wrap keeps the legend within the dialog's width instead of widening the dialog to fit it.
  legend->setWordWrap(true);
  column->addWidget(msgs);
  column->addWidget(legend);

  // Stays empty until OK is pressed; tryAccept rewrites it on every press.
  error_ = new QLabel(this);
  error_->setObjectName("RadioError");
  set_text_look(error_, Qt::red);
  column->addWidget(error_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accepted is routed to tryAccept rather than to QDialog::accept, so accept is reached only
  // after the check passes.
  connect(buttons, &QDialogButtonBox::accepted, this, &RadioDialog::tryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  // Texts are applied last, once every named widget exists.
  apply_program_texts(this, texts_, "Form_radio");
}

// Each caption of a group names its field for a screen reader.
QGroupBox* RadioDialog::buildRadioGroup(const RadioSettings& current) {
  QGroupBox* radio = group(this, "GroupBox_radio");
  auto* rf = new QFormLayout(radio);
  rig_on_ = check_box(radio, "RigOn", current.rig_on);
  rig_host_ = edit(radio, "RigHost", QString::fromStdString(current.rig_host));
  rig_port_ = edit(radio, "RigPort", QString::number(current.rig_port));
  rf->addRow(rig_on_);
  rf->addRow(caption(radio, "Label_rig_host"), rig_host_);
  // "Port" is set as it stands and is not named for a language text.
  rf->addRow("Port", rig_port_);
  link_form_captions(rf);
  return radio;
}

QGroupBox* RadioDialog::buildKeyerGroup(const RadioSettings& current) {
  QGroupBox* cw = group(this, "GroupBox_cw");
  auto* cf = new QFormLayout(cw);
  cw_on_ = check_box(cw, "CwOn", current.cw_on);
  cw_host_ = edit(cw, "CwHost", QString::fromStdString(current.cw_host));
  cw_port_ = edit(cw, "CwPort", QString::number(current.cw_port));
  wpm_ = edit(cw, "CwSpeed", QString::number(current.wpm));
  enter_sends_ = check_box(cw, "EnterSends", current.enter_sends);
  cf->addRow(cw_on_);
  cf->addRow(caption(cw, "Label_cw_host"), cw_host_);
  cf->addRow("Port", cw_port_);
  cf->addRow(caption(cw, "Label_cw_speed"), wpm_);
  cf->addRow(enter_sends_);
  link_form_captions(cf);
  return cw;
}

QGroupBox* RadioDialog::buildMessagesGroup(const RadioSettings& current) {
  QGroupBox* msgs = group(this, "GroupBox_messages");
  auto* mf = new QFormLayout(msgs);
  // One row per message with F1, F2... as captions; messages_ has 8 slots, so kMessages must stay
  // within 8.
  for (int n = 0; n < cw_protocol::kMessages; ++n) {
    const QString name = QString("F%1").arg(n + 1);
    // Messages are held as Windows-1252 bytes, shown through toQt and read back through fromQt.
    messages_[n] = new QLineEdit(toQt(current.messages[n]), msgs);
    messages_[n]->setObjectName("Message" + name);
    mf->addRow(name, messages_[n]);
  }
  link_form_captions(mf);
  return msgs;
}

RadioSettings RadioDialog::settings() const {
  RadioSettings r;
  r.rig_on = rig_on_->isChecked();
  // Hosts are trimmed and converted with toStdString, not with fromQt as the messages are.
  r.rig_host = rig_host_->text().trimmed().toStdString();
  r.rig_port = number(rig_port_);
  r.cw_on = cw_on_->isChecked();
  r.cw_host = cw_host_->text().trimmed().toStdString();
  r.cw_port = number(cw_port_);
  r.wpm = number(wpm_);
  r.enter_sends = enter_sends_->isChecked();
  for (int n = 0; n < cw_protocol::kMessages; ++n) {
    r.messages[n] = fromQt(messages_[n]->text());
    // A field left empty gets the default message of the same index.
    if (r.messages[n].empty()) r.messages[n] = cw_protocol::default_messages()[n];
  }
  return r;
}

void RadioDialog::tryAccept() {
  // An empty string means every setting is accepted; otherwise it holds the reason as a shown
  // text.
  const std::string error = check_radio_settings(settings(), texts_);
  // The label is set on every press, so a check that passes clears an earlier reason.
  error_->setText(interfaceText(texts_, error));
  if (error.empty()) accept();
}
