/*
 * Puts translated texts on a window's controls by keys of the form "Control.Property". apply_text
 * splits the key at its first dot, finds the control by object name without regard to case (the
 * window itself first, then any descendant), and sets a caption or a tool tip according to the
 * control's kind. Any other property is ignored. Both public functions feed apply_text, one from a
 * language file's map and one from kProgramTexts.
 */
#include "ui/language_apply.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "session/session.h"
#include "ui/qt_text.h"

namespace {

// The first match in findChildren order wins, so of two controls whose names differ only in case,
// only one gets the text.
QObject* find_child(QObject* root, const QString& name) {
  if (root->objectName().compare(name, Qt::CaseInsensitive) == 0) return root;
  for (QObject* o : root->findChildren<QObject*>())
    if (o->objectName().compare(name, Qt::CaseInsensitive) == 0) return o;
  return nullptr;
}

// Types are tried in this order. A plain widget gets a window title only when it is a window; any
// other object is left as it is.
void set_caption(QObject* o, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(o)) l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(text);
  else if (auto* m = qobject_cast<QMenu*>(o)) m->setTitle(text);
  else if (auto* a = qobject_cast<QAction*>(o)) a->setText(text);
  else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(text);
}

void set_hint(QObject* o, const QString& text) {
  // For "Save|Saves the log" the tip is "Save"; a text with no bar is shown whole.
  QString shown = text.section('|', 0, 0);
  if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(shown);
  else if (auto* a = qobject_cast<QAction*>(o)) a->setToolTip(shown);
}

void apply_text(QObject* window, const std::string& key, const QString& text) {
  QString k = QString::fromStdString(key);
  QString control = k.section('.', 0, 0);
  // section(1) keeps everything after the first dot, so "Btn.Caption.X" gives "caption.x", which
  // matches neither property.
  QString property = k.section('.', 1).toLower();
  QObject* target = find_child(window, control);
  // A key that names no control of this window is skipped.
  if (!target) return;
  if (property == "caption")
    set_caption(target, text);
  else if (property == "hint")
    set_hint(target, text);
}

}  // namespace

void apply_language_texts(QObject* window, const std::map<std::string, std::string>& texts,
                          int code_page) {
  for (const auto& [key, value] : texts) apply_text(window, key, toQt(value, code_page));
}

void apply_program_texts(QObject* window, const LanguageTexts& texts, std::string_view section) {
  // Only keys with a dot name a control, so only those are applied.
  for (const ProgramText& p : kProgramTexts)
    if (p.section == section && p.key.find('.') != std::string_view::npos)
      apply_text(window, std::string(p.key), programText(texts, p.id));
}
