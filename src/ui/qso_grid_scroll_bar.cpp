#include "ui/qso_grid_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

QsoGridScrollBar::Look QsoGridScrollBar::look() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
          value() == minimum(), value() == maximum()};
}

void QsoGridScrollBar::sliderChange(SliderChange change) {
  if (change != SliderRangeChange && change != SliderValueChange) {
    QScrollBar::sliderChange(change);
    return;
  }
  // A new row first lengthens the range, then scrolls to the bottom again: the look is
  // compared once both are done.
  if (look_check_pending_) return;
  look_check_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        look_check_pending_ = false;
        if (look() != shown_) update();
      },
      Qt::QueuedConnection);
}

void QsoGridScrollBar::paintEvent(QPaintEvent* event) {
  shown_ = look();
  QScrollBar::paintEvent(event);
}
