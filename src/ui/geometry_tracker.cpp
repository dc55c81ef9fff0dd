#include "ui/geometry_tracker.h"

#include <QEvent>
#include <QWidget>

#include "model/session.h"

GeometryTracker::GeometryTracker(QWidget* window, WindowRect& rect)
    : QObject(window), window_(window), rect_(rect) {
  window->installEventFilter(this);
}

bool GeometryTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    // Position of the outer frame and size of the inside: what move() and resize() take,
    // so that a stored place restores the same window.
    rect_ = {window_->x(), window_->y(), window_->width(), window_->height()};
  }
  return false;
}
