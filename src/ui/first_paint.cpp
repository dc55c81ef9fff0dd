#include "ui/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches every paint of the application until one falls inside its window. A window's
// own frame may never paint (a scroll area may cover it), so any widget inside counts.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then)
      : QObject(window), window_(window), then_(std::move(then)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    qApp->removeEventFilter(this);
    // After the paint has ended, not inside it.
    QMetaObject::invokeMethod(
        this,
        [this] {
          auto then = std::move(then_);
          deleteLater();
          then();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> then_;
};

}  // namespace

void after_first_paint(QWidget* window, std::function<void()> then) {
  new FirstPaintWatch(window, std::move(then));
}
