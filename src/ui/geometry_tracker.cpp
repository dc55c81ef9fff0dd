#include "ui/geometry_tracker.h"

#include <QEvent>
#include <QWidget>

#include "session/session.h"
#include "ui/window_place.h"

GeometryTracker::GeometryTracker(QWidget* window, WindowRect& rect)
    : QObject(window), window_(window), rect_(rect) {
  window->installEventFilter(this);
}

bool GeometryTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    // The outer rectangle, frame included: what the settings file keeps and what
    // place_window() restores.
    rect_ = outer_rect(*window_);
  }
  return false;
}
