#include "ui/language_apply.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "ui/qt_text.h"

namespace {

QObject* find_child(QObject* root, const QString& name) {
  if (root->objectName().compare(name, Qt::CaseInsensitive) == 0) return root;
  for (QObject* o : root->findChildren<QObject*>())
    if (o->objectName().compare(name, Qt::CaseInsensitive) == 0) return o;
  return nullptr;
}

void set_caption(QObject* o, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(o)) l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(text);
  else if (auto* m = qobject_cast<QMenu*>(o)) m->setTitle(text);
  else if (auto* a = qobject_cast<QAction*>(o)) a->setText(text);
  else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(text);
}

void set_hint(QObject* o, const QString& text) {
  QString shown = text.section('|', 0, 0);
  if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(shown);
  else if (auto* a = qobject_cast<QAction*>(o)) a->setToolTip(shown);
}

}  // namespace

void apply_language_texts(QObject* window, const std::map<std::string, std::string>& texts,
                          int code_page) {
  for (const auto& [key, value] : texts) {
    QString k = QString::fromStdString(key);
    QString control = k.section('.', 0, 0);
    QString property = k.section('.', 1).toLower();
    QObject* target = find_child(window, control);
    if (!target) continue;
    if (property == "caption")
      set_caption(target, toQt(value, code_page));
    else if (property == "hint")
      set_hint(target, toQt(value, code_page));
  }
}
