/*
 * A single typed letter a..z is replaced by its capital in a copy of the key event before
 * QLineEdit handles it. Any other text, including accented letters, passes unchanged.
 */
#include "ui/upper_line_edit.h"

#include <QKeyEvent>

void UpperLineEdit::keyPressEvent(QKeyEvent* event) {
  QString t = event->text();
  if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') {
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), t.toUpper(),
                    event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&upper);
    return;
  }
  QLineEdit::keyPressEvent(event);
}
