#pragma once
#include <QHeaderView>
#include <QPointer>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

class LogView;
class QAction;
class QLineEdit;
class QsoTableModel;
struct Session;

// The QSO grid. Every key reaches the core's entry rules once, in the order key down, key
// press, text change; the cell editor stays open where the operator types next.
class QsoGrid : public QTableView {
  Q_OBJECT
 public:
  QsoGrid(Session& session, LogView& view, QWidget* parent = nullptr);
  void setTableModel(QsoTableModel* model);
  // Puts the view's cursor and open editor where the core's current cell is.
  void followCore();
  // Handles one key for the cell editor or the grid; true when it was used up.
  bool handleKey(QWidget* editor, QKeyEvent* event);
  // Shift+Tab: the typed cell before, whatever the editor holds (an incomplete time included).
  void stepBack();
  // A key that one of the window's commands uses.
  bool isWindowKey(const QKeyEvent* event) const;
  // An entry rule is running: the cursor moves to the core's cell once it has run.
  bool inRule() const { return in_rule_; }
  // How many of the core's spoken sentences were told so far (LogDisplay::spoken_count):
  // with the cell editor they lead to, or by the window when the cursor stayed.
  unsigned spokenShown() const;
  void setSpokenShown(unsigned count);

 Q_SIGNALS:
  void coreChanged();  // an entry rule ran: the window refreshes its texts

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
 protected Q_SLOTS:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles = QList<int>()) override;

 private Q_SLOTS:
  void rowsCounted(int old_count, int new_count);

 private:
  // The open editor shows the call the core put into its cell.
  void showPickedCall(QWidget* editor);
  void editCurrent();
  QWidget* currentEditor() const;
  template <typename F>
  void runRule(F&& rule);
  // Cells a rule changed are repainted once the grid has scrolled to the core's cell: the
  // grid's pixels can be moved only while nothing in it waits to be painted.
  void releaseHeldUpdates();
  // Repaints the grid from that row down.
  void updateRowsFrom(int row);
  struct HeldCells {
    int top, bottom, left, right;
  };

  Session& s_;
  LogView& view_;
  QsoTableModel* model_ = nullptr;
  class QsoGridDelegate* delegate_ = nullptr;
  bool following_ = false;
  bool moving_editor_ = false;  // the editor is closed and opened again on the core's cell
  bool replaying_ = false;  // a key the core has seen goes on to a new editor untouched
  mutable std::vector<QPointer<QAction>> window_actions_;
  bool holding_updates_ = false;
  bool in_rule_ = false;
  std::vector<HeldCells> held_cells_;
  int held_rows_from_ = -1;  // rows appended from this one on
};

// Editors of the grid's cells: a line edit with the core's edit mask, whose text goes to
// the core at every change.
class QsoGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  QsoGridDelegate(QsoGrid* grid, Session& session, LogView& view);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  QWidget* openEditor() const { return editor_; }
  // Plain cells are drawn straight from their colours and a cache of laid-out texts; the
  // style draws only the selected or focused cell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The cell inside its grid lines.
  void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
  QsoGrid* grid_;
  Session& s_;
  LogView& view_;
  mutable QPointer<QWidget> editor_;
  mutable QList<QPointer<QLineEdit>> spares_;  // closed editors, the oldest first
  mutable QMetaObject::Connection edited_;
  mutable QHash<QString, QStaticText> laid_out_;
  mutable QFont laid_out_font_;
  mutable qreal line_height_ = 0;
  mutable unsigned spoken_shown_ = 0;
  friend class QsoGrid;
};
