/*
 * Builds the Info dialog as one column of centred labels (program name, version, contact address,
 * install details) above an OK button that accepts it. The version and install labels start empty
 * and show only what setVersionText and setLayoutText put in them.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/text_look.h"

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  auto* column = new QVBoxLayout(this);
  auto* name = new QLabel("KOVA 160z", this);
  name->setObjectName("Label_nom_programme");
  set_text_look(name, Qt::darkBlue, true, 22);
  version_ = new QLabel(this);
  version_->setObjectName("Label_version");
  auto* contact = new QLabel("kova160-logger@example.org", this);
  contact->setObjectName("Label_contact");
  layout_ = new QLabel(this);
  layout_->setObjectName("Label_installation");
  // Wrapped so that a long install text breaks across lines instead of widening the dialog.
  layout_->setWordWrap(true);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("BitBtn_OK");
  for (QLabel* l : {name, version_, contact, layout_}) {
    l->setAlignment(Qt::AlignCenter);
    column->addWidget(l);
  }
  column->addWidget(ok, 0, Qt::AlignCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::setVersionText(const QString& text) { version_->setText(text); }

void AboutBox::setLayoutText(const QString& text) { layout_->setText(text); }
