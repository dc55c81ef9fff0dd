#include "ui/qso_grid_header.h"

#include <QEvent>

QsoGridHeader::QsoGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);  // as the table view's own header
  setHighlightSections(false);  // the grid does not follow the cursor in its headers
}

QSize QsoGridHeader::sizeHint() const {
  if (!size_hint_.isValid()) size_hint_ = QHeaderView::sizeHint();
  return size_hint_;
}

bool QsoGridHeader::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::Polish: forgetSize(); break;
    default: break;
  }
  return QHeaderView::event(event);
}
