// How the grid's cells are drawn: plain cells straight from their colours and laid-out
// texts, the selected or focused one by the style.
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "ui/qso_grid.h"

void QsoGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  // The grid lines are drawn here, on each cell's right and bottom edge, where the table
  // view would draw them: one fill instead of a stroked line per row and column.
  const QWidget* view = option.widget ? option.widget : grid_;
  const QColor line = QColor::fromRgba(static_cast<QRgb>(
      view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view)));
  painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), line);
  painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width() - 1, 1),
                    line);
  QStyleOptionViewItem inside = option;
  inside.rect.adjust(0, 0, -1, -1);
  paintCell(painter, inside, index);
}

void QsoGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  QStyleOptionViewItem inside = option;  // the editor leaves the grid lines visible
  inside.rect.adjust(0, 0, -1, -1);
  QStyledItemDelegate::updateEditorGeometry(editor, inside, index);
}

void QsoGridDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  constexpr QStyle::State kStyled =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
  if ((option.state & kStyled) || !(option.state & QStyle::State_Enabled)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QVariant background = index.data(Qt::BackgroundRole);
  if (background.isValid()) painter->fillRect(option.rect, background.value<QColor>());
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  if (laid_out_font_ != option.font || laid_out_.size() > 8192) {
    laid_out_.clear();
    laid_out_font_ = option.font;
    // The height the style gives a line of this font.
    QTextLayout line_layout(QStringLiteral("X"), option.font);
    line_layout.beginLayout();
    QTextLine line = line_layout.createLine();
    line_layout.endLayout();
    line_height_ = line.height();
  }
  auto it = laid_out_.find(text);
  if (it == laid_out_.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), option.font);
    it = laid_out_.insert(text, laid);
  }
  // Placed as the style places a left-aligned, vertically centred line of text.
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                        grid_) + 1;
  const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
  const int height = static_cast<int>(line_height_);
  const QPoint at(room.left(), room.top() + (room.height() - height) / 2);
  const QVariant foreground = index.data(Qt::ForegroundRole);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(foreground.isValid() ? foreground.value<QColor>() : QColor(Qt::black));
  painter->setClipRect(option.rect, Qt::IntersectClip);
  if (it->size().width() <= room.width()) {
    painter->drawStaticText(at, *it);
  } else {  // too wide for its column: cut with "…", as the style does
    QStaticText cut(option.fontMetrics.elidedText(text, Qt::ElideRight, room.width()));
    cut.setTextFormat(Qt::PlainText);
    painter->drawStaticText(at, cut);
  }
  painter->restore();
}
