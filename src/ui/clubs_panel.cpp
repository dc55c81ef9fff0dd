/*
 * Shows the club list in one column and keeps a screen-reader text for each row. showClubs reuses
 * existing items and rewrites only changed ones, and setWorkedText rewords every row when the
 * worked word changes. The delegate draws each name in bold 10-point, red and struck out when it
 * ends in "-", green otherwise.
 */
#include "ui/clubs_panel.h"

#include <QHeaderView>
#include <QPainter>

#include "ui/qt_text.h"

ClubsPanel::ClubsPanel(QWidget* parent) : QTableWidget(parent) {
  setObjectName("Grille_clubs");
  setColumnCount(1);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(16);
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // a list to read: Tab goes on to the next control
  setFixedWidth(120);
  setItemDelegate(new ClubsPanelDelegate(this));
}

void ClubsPanel::showClubs(const std::vector<std::string>& rows) {
  // Resizing only on a change of count keeps existing items, so an unchanged name skips its
  // update.
  if (rowCount() != static_cast<int>(rows.size())) setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    QString t = toQt(rows[r]);
    QTableWidgetItem* it = item(r, 0);
    if (!it) {
      it = new QTableWidgetItem(t);
      setItem(r, 0, it);
    } else if (it->text() != t) {
      it->setText(t);
    } else {
      // Unchanged text keeps its spoken text, which depends only on the text and worked_.
      continue;
    }
    setSpokenText(it);
  }
}

void ClubsPanel::setWorkedText(const QString& worked) {
  if (worked == worked_) return;
  worked_ = worked;
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* it = item(r, 0)) setSpokenText(it);
}

void ClubsPanel::setSpokenText(QTableWidgetItem* item) const {
  const QString t = item->text();
  item->setData(Qt::AccessibleTextRole,
                t.endsWith('-') && !worked_.isEmpty() ? t.chopped(1) + ", " + worked_ : QVariant());
}

void ClubsPanelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  painter->save();
  // A selected row gets a white background instead of the style's highlight, so the red or green
  // text is drawn on white.
  if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, Qt::white);
  QString text = index.data().toString();
  QFont font = option.font;
  font.setPointSize(10);
  font.setBold(true);
  // A worked club is written with a "-" after its name; names of the list may hold "-"
  // themselves, so only the trailing one counts.
  bool worked = text.endsWith('-');
  font.setStrikeOut(worked);
  painter->setFont(font);
  painter->setPen(worked ? QColor(255, 0, 0) : QColor(0, 128, 0));
  QFontMetrics fm(font);
  int top = option.rect.top() + (option.rect.height() - fm.height()) / 2;
  painter->drawText(QRect(option.rect.left() + 2, top, option.rect.width() - 2, fm.height()),
                    Qt::AlignLeft | Qt::AlignTop, text);
  painter->restore();
}
