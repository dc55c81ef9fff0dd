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

// The window manager frames a window once it is shown, often a moment later (it reparents
// the window into its frame). As soon as the frame is known the place is fitted again, so
// that the outer size is the stored one and the title bar does not push the bottom off the
// screen. With no window manager no frame ever comes, and the watch ends after a while.
class RefitWhenFramed : public QObject {
 public:
  RefitWhenFramed(QWidget& w, const WindowRect& outer) : QObject(&w), w_(w), outer_(outer) {
    w.installEventFilter(this);
    connect(&poll_, &QTimer::timeout, this, &RefitWhenFramed::tryRefit);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &w_ && event->type() == QEvent::Show) {
      w_.removeEventFilter(this);
      poll_.start(kPollMs);
      QTimer::singleShot(0, this, &RefitWhenFramed::tryRefit);
    }
    return false;
  }

 private:
  static constexpr int kPollMs = 25, kGiveUpMs = 3000;

  void tryRefit() {
    waited_ += kPollMs;
    const bool framed = !frame_margins(w_).isNull();
    if (!framed && waited_ < kGiveUpMs) return;
    poll_.stop();
    if (framed && outer_rect(w_) != outer_) fit(w_, outer_);
    deleteLater();
  }

  QWidget& w_;
  WindowRect outer_;
  QTimer poll_;
  int waited_ = 0;
};

}  // namespace

WindowRect outer_rect(const QWidget& window) { return from_qt(window.frameGeometry()); }

void place_window(QWidget& window, const WindowRect& stored) {
  WindowRect outer = fit(window, stored);
  if (!window.isVisible()) new RefitWhenFramed(window, outer);
}
