#pragma once
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <string>
#include <vector>

// The clubs panel: one row per club of the list; a club worked today ends in "-" and is
// drawn red, bold and struck out, the others green and bold.
class ClubsPanel : public QTableWidget {
  Q_OBJECT
 public:
  explicit ClubsPanel(QWidget* parent = nullptr);
  void showClubs(const std::vector<std::string>& rows);
  // Said by a screen reader after a worked club in place of its "-".
  void setWorkedText(const QString& worked);

 private:
  void setSpokenText(QTableWidgetItem* item) const;
  QString worked_;
};

class ClubsPanelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};
