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
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("LazyStandardIconEngine"); }
  QIconEngine* clone() const override { return new LazyStandardIconEngine(*this); }
  // Standard icons always have an image; asking must not load it.
  bool isNull() override { return false; }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      QStyle* style = style_ ? style_.data() : QApplication::style();
      icon_ = style->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};
}  // namespace

QIcon lazy_standard_icon(QStyle* style, QStyle::StandardPixmap which) {
  return QIcon(new LazyStandardIconEngine(style, which));
}
