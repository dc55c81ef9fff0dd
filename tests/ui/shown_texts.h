#pragma once
// The texts an operator reads in a window, by where they stand, and those of them left in
// another interface language.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <map>
#include <string>
#include <vector>

#include "support/shared_words.h"

using ShownTexts = std::map<std::string, QString>;

// The texts an operator reads on the object and its children, by where they stand: the
// path of object names (or class and place among the siblings) and the property.
inline void collect_shown_texts(const QObject* o, const std::string& path, ShownTexts& out) {
  auto keep = [&](const char* property, const QString& text) {
    if (!text.trimmed().isEmpty()) out[path + "." + property] = text;
  };
  if (auto* w = qobject_cast<const QWidget*>(o)) {
    if (w->isWindow()) keep("title", w->windowTitle());
    keep("tip", w->toolTip());
  }
  if (auto* l = qobject_cast<const QLabel*>(o)) keep("text", l->text());
  if (auto* b = qobject_cast<const QAbstractButton*>(o)) keep("text", b->text());
  if (auto* g = qobject_cast<const QGroupBox*>(o)) keep("title", g->title());
  if (auto* m = qobject_cast<const QMenu*>(o)) keep("title", m->title());
  if (auto* e = qobject_cast<const QLineEdit*>(o)) keep("placeholder", e->placeholderText());
  // An action never shown (a command kept for later) has no text to read.
  if (auto* a = qobject_cast<const QAction*>(o); a && a->isVisible()) {
    keep("text", a->text());
    keep("tip", a->toolTip());
  }
  // The program's own choices; the club, country, category and folder lists are data.
  if (auto* c = qobject_cast<const QComboBox*>(o); c && c->objectName() == "ComboBox_securite")
    for (int i = 0; i < c->count(); ++i) keep(("item" + std::to_string(i)).c_str(), c->itemText(i));
  if (auto* h = qobject_cast<const QHeaderView*>(o); h && h->model())
    for (int i = 0; i < h->count(); ++i)
      keep(("header" + std::to_string(i)).c_str(),
           h->model()->headerData(i, h->orientation()).toString());
  int place = 0;
  for (const QObject* child : o->children()) {
    const QString name = child->objectName();
    const std::string step = name.isEmpty() || name.startsWith("qt_")
                                 ? child->metaObject()->className() + std::to_string(place)
                                 : name.toStdString();
    ++place;
    collect_shown_texts(child, path + "/" + step, out);
  }
}

// Where a window shows a text of French (or of English, when given) that is not a name,
// number or word the languages share.
inline std::vector<std::string> left_untranslated(const ShownTexts& texts, const ShownTexts& french,
                                                  const ShownTexts* english) {
  std::vector<std::string> faults;
  auto same_as = [](const ShownTexts& other, const std::string& where, const QString& text) {
    auto it = other.find(where);
    return it != other.end() && it->second == text;
  };
  for (const auto& [where, text] : texts) {
    if (only_shared_words(text.toStdString())) continue;
    if (same_as(french, where, text) || (english && same_as(*english, where, text)))
      faults.push_back(where + ": " + text.toStdString());
  }
  return faults;
}
