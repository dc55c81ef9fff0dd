#include "ui/qso_grid.h"

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QPointer>
#include <QScopedValueRollback>
#include <algorithm>

#include "logging/entry_rules.h"
#include "logging/spoken_entry.h"
#include "session/session.h"
#include "shell/log_window_logic.h"
#include "ui/accessibility.h"
#include "ui/guarded.h"
#include "ui/qso_grid_header.h"
#include "ui/qso_grid_scroll_bar.h"
#include "ui/qso_table_model.h"
#include "ui/qt_text.h"

namespace {

GridKey grid_key(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Tab: return GridKey::Tab;
    case Qt::Key_Backtab: return GridKey::BackTab;
    case Qt::Key_Down: return GridKey::Down;
    case Qt::Key_F11: return GridKey::F11;
    case Qt::Key_F12: return GridKey::PickMatch;
    case Qt::Key_W:
      return (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)) ==
                     Qt::AltModifier
                 ? GridKey::AltW
                 : GridKey::Other;
    default: return GridKey::Other;
  }
}

// The character a key event types, as the core sees it (Enter is '\r'); 0 for none.
char typed_char(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return '\r';
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return 0;
  QString t = e->text();
  if (t.size() != 1) return 0;
  char b = keyFromQt(t[0]);
  return static_cast<unsigned char>(b) >= 8 ? b : 0;
}

// Delphi-style masks "00:00;1;_" become Qt masks "99:99;_" (0 = required digit there).
QString qt_mask(const std::string& mask) {
  if (mask.empty()) return {};
  QString m = QString::fromStdString(mask.substr(0, mask.find(';')));
  m.replace('0', '9');
  return m + ";_";
}

}  // namespace

QsoGrid::QsoGrid(Session& session, LogView& view, QWidget* parent)
    : QTableView(parent), s_(session), view_(view) {
  setObjectName("Grille");
  auto* header = new QsoGridHeader(this);
  setHorizontalHeader(header);
  setVerticalScrollBar(new QsoGridScrollBar(this));
  delegate_ = new QsoGridDelegate(this, session, view);
  setItemDelegate(delegate_);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  // An opaque viewport lets a new contact scroll the grid by moving its pixels: only the
  // uncovered row is painted, not the whole grid. The viewport paints its own background.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Scrolled by pixels, a new row at the bottom moves the rest by exactly its height.
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setShowGrid(false);  // the cells draw the grid lines themselves
}

void QsoGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // The cursor's cell stays in sight when the grid changes size: when its window is laid
  // out after the log was loaded, and when the operator resizes it.
  if (isVisible() && currentIndex().isValid()) scrollTo(currentIndex());
}

void QsoGrid::paintEvent(QPaintEvent* event) {
  {
    QPainter background(viewport());
    background.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
  }
  QTableView::paintEvent(event);
}

void QsoGrid::setTableModel(QsoTableModel* model) {
  model_ = model;
  setModel(model);
  auto* header = static_cast<QsoGridHeader*>(horizontalHeader());
  connect(model, &QAbstractItemModel::headerDataChanged, header, &QsoGridHeader::forgetSize);
  // No header section is highlighted: the headers need not repaint as the cursor moves.
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    disconnect(selectionModel(), &QItemSelectionModel::currentChanged, h, nullptr);
    disconnect(selectionModel(), &QItemSelectionModel::selectionChanged, h, nullptr);
  }
  // The table view lays out and repaints its whole viewport whenever the row count
  // changes; a contact appended at the bottom only needs the space below the old rows.
  disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
  connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &QsoGrid::rowsCounted);
}

void QsoGrid::rowsCounted(int old_count, int new_count) {
  if (new_count < old_count || old_count == 0) {
    rowCountChanged(old_count, new_count);
    return;
  }
  // Laying out the longer table may shift the rows (the last one is kept aligned with the
  // bottom edge): their pixels move with them.
  const int offset = verticalHeader()->offset();
  updateGeometries();
  if (const int moved = offset - verticalHeader()->offset()) viewport()->scroll(0, moved);
  // The table only ever grows at its end: rows moved by an insertion elsewhere are
  // reported as changed cells.
  if (holding_updates_)
    held_rows_from_ = held_rows_from_ < 0 ? old_count - 1 : std::min(held_rows_from_, old_count - 1);
  else
    updateRowsFrom(old_count - 1);
}

void QsoGrid::updateRowsFrom(int row) {
  const int top = std::max(0, rowViewportPosition(row));
  viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

template <typename F>
void QsoGrid::runRule(F&& rule) {
  {
    const QScopedValueRollback holding(holding_updates_, true);
    {
      // The window refreshing itself in the middle of the rule leaves the grid alone: it
      // follows the core once, at the end.
      const QScopedValueRollback in_rule(in_rule_, true);
      run_guarded(view_, s_.textes, std::forward<F>(rule));
    }
    followCore();
  }
  releaseHeldUpdates();
  Q_EMIT coreChanged();
}

void QsoGrid::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                          const QList<int>& roles) {
  if (!holding_updates_) {
    QTableView::dataChanged(top_left, bottom_right, roles);
    return;
  }
  held_cells_.push_back(
      {top_left.row(), bottom_right.row(), top_left.column(), bottom_right.column()});
}

void QsoGrid::releaseHeldUpdates() {
  std::vector<HeldCells> cells;
  cells.swap(held_cells_);
  const int rows = model_ ? model_->rowCount() : 0;
  const int cols = model_ ? model_->columnCount() : 0;
  for (const HeldCells& c : cells)
    if (c.bottom < rows && c.right < cols)  // rows removed meanwhile were laid out anew
      QTableView::dataChanged(model_->index(c.top, c.left), model_->index(c.bottom, c.right));
  if (held_rows_from_ >= 0) {
    updateRowsFrom(std::min(held_rows_from_, rows - 1));
    held_rows_from_ = -1;
  }
}

bool QsoGrid::handleKey(QWidget* editor, QKeyEvent* event) {
  GridKey key = grid_key(event);
  char c = typed_char(event);
  bool used = false;
  if (replaying_) return false;
  runRule([&] {
    used = GrilleKeyDown(s_, view_, key);
    if (used && key == GridKey::PickMatch) showPickedCall(editor);
    if (used || c == 0) return;
    KeyPressResult r = GrilleKeyPress(s_, view_, c);
    used = r.consumed;
    if (used || !editor) return;
    if (r.key != c) {
      // The capital goes into the editor in place of the typed letter.
      QKeyEvent upper(event->type(), event->key(), event->modifiers(), toQt(std::string(1, r.key)));
      static_cast<QObject*>(editor)->event(&upper);
      used = true;
    }
  });
  return used;
}

void QsoGrid::showPickedCall(QWidget* editor) {
  auto* line = qobject_cast<QLineEdit*>(editor);
  const std::string& call = s_.Grille.cell(s_.Grille.col(), s_.Grille.row());
  if (line && line->text() != toQt(call)) line->setText(toQt(call));
}

void QsoGrid::keyPressEvent(QKeyEvent* event) {
  char c = typed_char(event);
  // With an editor open the key came from it, and the editor has handled it. A character
  // typed on a closed cell opens its editor, which hands the key to the core itself.
  if (state() == EditingState || (c != 0 && c != '\r' && c != ' ')) {
    QTableView::keyPressEvent(event);
    return;
  }
  if (handleKey(nullptr, event)) return;
  replaying_ = true;
  QTableView::keyPressEvent(event);
  replaying_ = false;
}

void QsoGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!following_ && current.isValid())
    s_.Grille.setCurrent(current.column(), QsoTableModel::tableRow(current));
}

void QsoGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  bool recounted = false;
  run_guarded(view_, s_.textes, [&] { recounted = GrilleEditorClosed(s_); });
  QTableView::closeEditor(editor, hint);
  if (recounted) Q_EMIT coreChanged();
}

void QsoGrid::focusInEvent(QFocusEvent* event) {
  if (!moving_editor_) {
    QTableView::focusInEvent(event);
    return;
  }
  // The focus passing from the closed editor to the grid and on to the next editor
  // changes only how the current cell is drawn: the rest of the grid is not repainted
  // (the base handlers would repaint the whole widget).
  event->accept();
  setAttribute(Qt::WA_InputMethodEnabled, true);  // every cell is editable
  viewport()->update(visualRect(currentIndex()));
}

void QsoGrid::focusOutEvent(QFocusEvent* event) {
  if (!moving_editor_) {
    QTableView::focusOutEvent(event);
    return;
  }
  event->accept();
  viewport()->update(visualRect(currentIndex()));
}

void QsoGrid::followCore() {
  if (!model_ || in_rule_) return;
  QModelIndex target = model_->indexOf(s_.Grille.col(), s_.Grille.row());
  if (!target.isValid()) return;
  const QScopedValueRollback moving(moving_editor_, true);
  following_ = true;
  // The core's cell out of sight is scrolled to first, before the editor closes and the
  // cursor moves: the grid's pixels can be moved only while nothing in it waits to be
  // painted, otherwise the whole grid is painted again. (A hidden grid is not laid out:
  // it scrolls once shown.)
  if (isVisible() && !viewport()->rect().contains(visualRect(target))) scrollTo(target);
  if (currentIndex() != target) {
    // Close the open editor without writing: the core already holds its text.
    if (QWidget* editor = currentEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
    setCurrentIndex(target);
  }
  following_ = false;
  if (isVisible() && !currentEditor()) editCurrent();
  // An editor left open on a cell the core rewrote shows the new text.
  if (auto* line = qobject_cast<QLineEdit*>(currentEditor())) {
    QString t = target.data(Qt::EditRole).toString();
    if (line->inputMask().isEmpty() && line->text() != t) line->setText(t);
  }
}

void QsoGrid::editCurrent() {
  edit(currentIndex());
  if (QWidget* editor = currentEditor(); editor && isActiveWindow()) editor->setFocus();
}

unsigned QsoGrid::spokenShown() const { return delegate_->spoken_shown_; }
void QsoGrid::setSpokenShown(unsigned count) { delegate_->spoken_shown_ = count; }

QWidget* QsoGrid::currentEditor() const {
  return state() == EditingState ? delegate_->openEditor() : nullptr;
}

QsoGridDelegate::QsoGridDelegate(QsoGrid* grid, Session& session, LogView& view)
    : QStyledItemDelegate(grid), grid_(grid), s_(session), view_(view) {}

QWidget* QsoGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
  // Two editors take turns: the cursor moves at every Enter, and a new line edit costs far
  // more to make, style and delete than to clear. The one closed before last is taken, not
  // the one just closed: a screen reader says a cell only when the focus comes to another
  // object than the one it is on.
  spares_.removeIf([](const QPointer<QLineEdit>& p) { return p.isNull(); });
  QLineEdit* line = spares_.size() >= 2 ? spares_.takeFirst().data() : nullptr;
  if (!line || line->parentWidget() != parent) {
    line = new CellEditor(parent);
    line->setFrame(false);
  }
  editor_ = line;
  int col = index.column();
  int row = QsoTableModel::tableRow(index);
  if (auto* cell = qobject_cast<CellEditor*>(line)) {
    const int langue = s_.station.langue;
    // What the last key did is told with the cell it leads to: a screen reader says the
    // description of the control taking the focus.
    const bool fresh = s_.display.spoken_count != spoken_shown_;
    spoken_shown_ = s_.display.spoken_count;
    cell->setCell(toQt(spoken_column(langue, col)),
                  toQt(fresh ? s_.display.spoken
                             : spoken_row(langue, s_.Grille.cell(QsoTable::QsoNr, row))));
  }
  line->setInputMask(qt_mask(GrilleGetEditMask(col, row)));
  line->setText(QString());  // no text, cursor, selection or undo steps of its last cell
  QPointer<QsoGrid> grid = grid_;
  edited_ = connect(line, &QLineEdit::textEdited, grid_, [this, grid, col, row](const QString& text) {
    if (!grid) return;
    run_guarded(view_, s_.textes, [&] { GrilleSetEditText(s_, view_, col, row, fromQt(text)); });
    grid->followCore();
    Q_EMIT grid->coreChanged();
  });
  return line;
}

void QsoGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  spares_.removeIf([](const QPointer<QLineEdit>& p) { return p.isNull(); });
  if (!line || spares_.size() >= 2) {
    QStyledItemDelegate::destroyEditor(editor, index);
    return;
  }
  disconnect(edited_);    // closed: its cell no longer takes its text
  spares_.append(line);  // hidden by the view, kept for a next cell
}

void QsoGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  // Also called when the model reports the cell changed: an editor already showing the
  // cell's text keeps its cursor.
  QString t = index.data(Qt::EditRole).toString();
  if (line->text() == t) return;
  line->setText(t);
  if (!line->inputMask().isEmpty()) line->setCursorPosition(0);
}

void QsoGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  // Every change already reached the core; only a text it does not hold yet is written.
  auto* line = static_cast<QLineEdit*>(editor);
  if (line->text() != index.data(Qt::EditRole).toString() && line->isModified())
    model->setData(index, line->text(), Qt::EditRole);
}

void QsoGrid::stepBack() {
  if (!currentIndex().isValid()) return;
  // The core already holds every typed key: the editor closes without writing, so that a
  // mask left incomplete ("2_:__") does not hold the cursor in its cell.
  if (QWidget* editor = currentEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  // The core takes the cursor back over the columns that are not typed.
  runRule([&] { GrilleKeyDown(s_, view_, GridKey::BackTab); });
}

bool QsoGrid::isWindowKey(const QKeyEvent* event) const {
  // The window's actions are looked up once, not at every key: they are made with it.
  if (window_actions_.empty() ||
      std::any_of(window_actions_.begin(), window_actions_.end(),
                  [](const QPointer<QAction>& a) { return a.isNull(); })) {
    window_actions_.clear();
    for (QAction* a : window()->findChildren<QAction*>()) window_actions_.emplace_back(a);
  }
  const QKeySequence typed(event->keyCombination());
  for (const QPointer<QAction>& a : window_actions_)
    if (a->isEnabled() && a->shortcuts().contains(typed)) return true;
  return false;
}

bool QsoGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      grid_->isWindowKey(static_cast<QKeyEvent*>(event))) {
    // The window's command keys (Ctrl+Delete, Ctrl+D...) win over the editor's own.
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab) {
    grid_->stepBack();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && grid_->handleKey(editor, static_cast<QKeyEvent*>(event))) return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
