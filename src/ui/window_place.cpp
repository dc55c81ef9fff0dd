#include "ui/window_place.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "config/window_fit.h"
#include "session/session.h"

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
// the window into its frame), on a busy machine perhaps seconds later. As soon as the frame
// is known the place is fitted again, so that the outer size is the stored one and the title
// bar does not push the bottom off the screen. The frame is looked for while the window is
// shown, at first every few milliseconds, then less and less often: with no window manager
// no frame ever comes, and the watch then costs a wake-up a second.
class RefitWhenFramed : public QObject {
 public:
  RefitWhenFramed(QWidget& w, const WindowRect& outer) : QObject(&w), w_(w), outer_(outer) {
    w.installEventFilter(this);
    connect(&poll_, &QTimer::timeout, this, [this] {
      tryRefit();
      poll_.setInterval(std::min(poll_.interval() * 2, kSlowestPollMs));
    });
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &w_ && event->type() == QEvent::Show) {
      poll_.start(kFirstPollMs);
      QTimer::singleShot(0, this, &RefitWhenFramed::tryRefit);
    } else if (watched == &w_ && event->type() == QEvent::Hide) {
      poll_.stop();
    }
    return false;
  }

 private:
  static constexpr int kFirstPollMs = 25, kSlowestPollMs = 1000;

  void tryRefit() {
    if (done_ || frame_margins(w_).isNull()) return;
    done_ = true;
    poll_.stop();
    w_.removeEventFilter(this);
    if (outer_rect(w_) != outer_) fit(w_, outer_);
    deleteLater();
  }

  QWidget& w_;
  WindowRect outer_;
  QTimer poll_;
  bool done_ = false;
};

// A shown window that grows (a longer text, another language, a line added) is kept on its
// screen: moved back in, or shrunk to it, as when it was placed.
class KeepOnScreen : public QObject {
 public:
  explicit KeepOnScreen(QWidget& w) : QObject(&w), w_(w) { w.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &w_ && event->type() == QEvent::Resize && w_.isVisible() && !fitting_) {
      const QRect outer = w_.frameGeometry();
      QScreen* screen = screen_under(outer);
      if (screen && !screen->availableGeometry().contains(outer)) {
        fitting_ = true;
        fit(w_, from_qt(outer));
        fitting_ = false;
      }
    }
    return false;
  }

 private:
  QWidget& w_;
  bool fitting_ = false;
};

}  // namespace

WindowRect outer_rect(const QWidget& window) { return from_qt(window.frameGeometry()); }

void place_window(QWidget& window, const WindowRect& stored) {
  WindowRect outer = fit(window, stored);
  if (!window.isVisible()) new RefitWhenFramed(window, outer);
  if (!window.property("keptOnScreen").toBool()) {
    window.setProperty("keptOnScreen", true);
    new KeepOnScreen(window);
  }
}
