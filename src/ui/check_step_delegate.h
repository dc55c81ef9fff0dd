#pragma once
#include <QStyledItemDelegate>

// Draws a line of the committee window's progress list with a progress bar of its own at its
// right: how many of a log's steps (read, counted, cross-checked) are done. The line's text
// says the same in words, for a screen reader.
class CheckStepDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // The item data role that holds the steps done, 0 to kSteps.
  static constexpr int kStepsDoneRole = Qt::UserRole + 1;
  static constexpr int kSteps = 3;

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Where the bar of a line drawn in rect goes: its right part.
  static QRect barRect(const QRect& rect);
};
