/*
 * Paints each row's normal text squeezed to the left of a small progress bar, drawn with the
 * current style at the row's right edge and showing kStepsDoneRole out of kSteps. sizeHint keeps
 * rows tall enough for that bar.
 */
#include "ui/check_step_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

QRect CheckStepDelegate::barRect(const QRect& rect) {
  // A third of the row, at most 160 pixels: a 600-pixel row gives a 160 bar and a 300-pixel row a
  // 100 bar, set 4 pixels in from the right and 2 from top and bottom.
  const int width = std::min(160, rect.width() / 3);
  return QRect(rect.right() - width - 4, rect.top() + 2, width, rect.height() - 4);
}

void CheckStepDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QRect bar = barRect(option.rect);
  QStyleOptionViewItem text = option;
  text.rect.setRight(bar.left() - 8);  // the words never run under the bar
  QStyledItemDelegate::paint(painter, text, index);

  QStyleOptionProgressBar steps;
  steps.initFrom(option.widget);
  steps.rect = bar;
  steps.state |= QStyle::State_Horizontal;
  steps.minimum = 0;
  steps.maximum = kSteps;
  steps.progress = std::clamp(index.data(kStepsDoneRole).toInt(), 0, kSteps);
  steps.text = QStringLiteral("%1 / %2").arg(steps.progress).arg(kSteps);
  steps.textVisible = true;
  QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ProgressBar, &steps, painter, option.widget);
}

QSize CheckStepDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));  // room for the bar
  return size;
}
