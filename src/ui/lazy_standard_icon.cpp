#include "ui/lazy_standard_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {
class LazyStandardIconEngine : public QIconEngine {
 public:
  LazyStandardIconEngine(QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    icon(rect.size(), scale).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon(size, 1.0).actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon(size, 1.0).pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon(size, scale).pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return full().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("LazyStandardIconEngine"); }
  QIconEngine* clone() const override { return new LazyStandardIconEngine(*this); }
  // Standard icons always have an image; asking must not load it.
  bool isNull() override { return false; }

 private:
  QStyle* style() const { return style_ ? style_.data() : QApplication::style(); }
  // The style's small image alone serves an icon of just its size: the whole icon reads
  // every size of its image files, which costs a window's first paint more than the rest
  // of it. Only with Qt's own images (no icon theme), where that image is the icon's own.
  const QIcon& icon(const QSize& size, qreal scale) {
    if (!full_loaded_ && !small_loaded_) {
      if (QIcon::themeName().isEmpty()) small_ = QIcon(style()->standardPixmap(which_));
      small_size_ = small_.availableSizes().value(0);
      small_loaded_ = true;
    }
    if (!full_loaded_ && !small_size_.isEmpty() && size * scale == small_size_) return small_;
    return full();
  }
  const QIcon& full() {
    if (!full_loaded_) {
      full_ = style()->standardIcon(which_);
      full_loaded_ = true;
    }
    return full_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon small_, full_;
  QSize small_size_;
  bool small_loaded_ = false, full_loaded_ = false;
};
}  // namespace

QIcon lazy_standard_icon(QStyle* style, QStyle::StandardPixmap which) {
  return QIcon(new LazyStandardIconEngine(style, which));
}
