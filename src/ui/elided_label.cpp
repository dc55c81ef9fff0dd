#include "ui/elided_label.h"

#include <QResizeEvent>
#include <QShowEvent>

void ElidedLabel::setFullText(const QString& text) {
  if (text == full_ && !text.isEmpty()) return;
  full_ = text;
  setToolTip(text);
  setAccessibleName(text);
  elide();
  updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const {
  // A few letters and the ellipsis: enough to tell that a text is there.
  return QSize(fontMetrics().horizontalAdvance(QString(8, 'M')),
               QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const {
  const QMargins m = contentsMargins();
  return QSize(fontMetrics().horizontalAdvance(full_) + m.left() + m.right() + 2 * margin(),
               QLabel::sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  elide();
}

void ElidedLabel::elide() {
  // Until it is shown the label has no width of its own yet: the text stands whole.
  const QString shown =
      isVisible() ? fontMetrics().elidedText(full_, Qt::ElideMiddle,
                                             contentsRect().width() - 2 * margin())
                  : full_;
  if (text() != shown) setText(shown);
}
