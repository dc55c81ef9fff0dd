/*
 * Adds an Escape action to the window that closes an open popup if there is one, or else runs the
 * given action.
 */
#include "ui/escape_key.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

void on_escape(QWidget* window, std::function<void()> action) {
  auto* escape = new QAction(window);
  escape->setShortcut(Qt::Key_Escape);
  window->addAction(escape);
  QObject::connect(escape, &QAction::triggered, window, [action = std::move(action)] {
    if (QWidget* list = QApplication::activePopupWidget()) {
      list->close();
      return;
    }
    action();
  });
}
