#include "ui/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "config/window_fit.h"
#include "model/session.h"

namespace {

QRect to_qt(const WindowRect& r) { return QRect(r.left, r.top, r.width, r.height); }
WindowRect from_qt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame's widths around the inside; none until the window system has framed it.
QMargins frame_margins(const QWidget& w) {
  QRect outer = w.frameGeometry(), inner = w.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QScreen* screen_under(const QRect& r) {
  if (QScreen* s = QGuiApplication::screenAt(r.center())) return s;
  if (QScreen* s = QGuiApplication::screenAt(r.topLeft())) return s;
  return QGuiApplication::primaryScreen();
}

WindowRect fit(QWidget& w, const WindowRect& stored) {
  QScreen* screen = screen_under(to_qt(stored));
  if (!screen) return stored;
  const QMargins frame = frame_margins(w);
  QSize least = w.minimumSizeHint().expandedTo(w.minimumSize()).grownBy(frame);
  const WindowRect room = from_qt(screen->availableGeometry());
  WindowRect outer = fit_on_screen(stored, room, std::max(least.width(), kMinWindowWidth),
                                   std::max(least.height(), kMinWindowHeight));
  QRect inside = to_qt(outer).marginsRemoved(frame);
  w.resize(inside.size());
  w.move(outer.left, outer.top);  // move() places the frame's corner
  return outer;
}

// Once the window is shown the window system has given it its real frame; the place is
// fitted again with it, so that the outer size is the stored one and the title bar does not
// push the bottom off the screen.
class RefitOnShow : public QObject {
 public:
  RefitOnShow(QWidget& w, const WindowRect& outer) : QObject(&w), w_(w), outer_(outer) {
    w.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &w_ && event->type() == QEvent::Show) {
      QTimer::singleShot(0, this, [this] {
        if (!frame_margins(w_).isNull() && outer_rect(w_) != outer_) fit(w_, outer_);
        deleteLater();
      });
      w_.removeEventFilter(this);
    }
    return false;
  }

 private:
  QWidget& w_;
  WindowRect outer_;
};

}  // namespace

WindowRect outer_rect(const QWidget& window) { return from_qt(window.frameGeometry()); }

void place_window(QWidget& window, const WindowRect& stored) {
  WindowRect outer = fit(window, stored);
  if (!window.isVisible()) new RefitOnShow(window, outer);
}
