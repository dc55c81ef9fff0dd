/*
 * Adapts the core's QsoTable to Qt's model interface and registers itself as the table's observer,
 * so the core's shape and cell notifications become Qt model signals. Table row 0 feeds the
 * horizontal headers, and model row r reads table row r + 1. Shape changes come in pairs:
 * shapeAboutToChange records in pending_ which begin call it made, and shapeChanged must follow to
 * make the matching end call. Edits from a view go to onEdited when it is set, and otherwise
 * straight into the table.
 */
#include "ui/qso_table_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "session/session.h"
#include "model/text_util.h"
#include "ui/qt_text.h"

namespace {
const QColor kGridBackground(0, 165, 165);
}

QsoTableModel::QsoTableModel(QsoTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table),
      dupe_background_(QApplication::palette().color(QPalette::Highlight)) {
  table_.setObserver(this);
}

QsoTableModel::~QsoTableModel() { table_.setObserver(nullptr); }

void QsoTableModel::setDupeColours(QColor background, QColor text) {
  dupe_background_ = background;
  dupe_text_ = text;
}

int QsoTableModel::rowCount(const QModelIndex& parent) const {
  // Table row 0 is the header, so a table of 5 rows gives 4 model rows.
  return parent.isValid() ? 0 : table_.rowCount() - 1;
}

int QsoTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.colCount();
}

QVariant QsoTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  int row = tableRow(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return toQt(table_.cell(index.column(), row));
    case Qt::BackgroundRole:
      // A row whose Mul cell contains "DUPE" takes the duplicate colours in every column, which is
      // why cellChanged widens a Mul change to the whole row.
      return text::contains(table_.cell(QsoTable::Mul, row), "DUPE") ? dupe_background_
                                                                       : kGridBackground;
    case Qt::ForegroundRole:
      return text::contains(table_.cell(QsoTable::Mul, row), "DUPE") ? dupe_text_
                                                                       : QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant QsoTableModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    // Headings come from consecutive Txt values starting at GridDay, so section 2 reads GridDay +
    // 2. Sections past GridMultiplier, or any section with no language set, fall back to the
    // table's row 0 cell.
    const auto heading = static_cast<std::size_t>(Txt::GridDay) + static_cast<std::size_t>(section);
    if (texts_ && section >= 0 && heading <= static_cast<std::size_t>(Txt::GridMultiplier))
      return interfaceText(*texts_, texts_->text(static_cast<Txt>(heading)));
    return toQt(table_.cell(section, 0));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
  return {};
}

void QsoTableModel::setLanguage(const LanguageTexts* texts) {
  texts_ = texts;
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

Qt::ItemFlags QsoTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool QsoTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  std::string text = fromQt(value.toString());
  // When onEdited is set, the owner decides what the typed text does. Without it, the text is
  // stored as it is.
  if (onEdited)
    onEdited(index.column(), tableRow(index), text);
  else
    table_.setCell(index.column(), tableRow(index), text);
  return true;
}

void QsoTableModel::shapeAboutToChange(int old_cols, int old_rows, int new_cols, int new_rows) {
  if (old_cols != new_cols) {
    pending_ = Pending::Reset;
    beginResetModel();
  } else if (new_rows > old_rows) {
    pending_ = Pending::Insert;
    // Growing from 5 to 7 table rows (4 to 6 model rows) inserts model rows 4 and 5.
    beginInsertRows({}, old_rows - 1, new_rows - 2);
  } else {
    pending_ = Pending::Remove;
    // Shrinking from 7 to 5 table rows removes model rows 4 and 5.
    beginRemoveRows({}, new_rows - 1, old_rows - 2);
  }
}

void QsoTableModel::shapeChanged() {
  ++contacts_version_;
  switch (pending_) {
    case Pending::Reset: endResetModel(); break;
    case Pending::Insert: endInsertRows(); break;
    case Pending::Remove: endRemoveRows(); break;
    case Pending::None: break;
  }
  // Cleared so that a shapeChanged with no shapeAboutToChange before it makes no end call.
  pending_ = Pending::None;
}

void QsoTableModel::cellChanged(int col, int row) {
  // Only contact rows, between the header and the last row, bump the version. Typing in the last
  // row leaves it unchanged.
  if (row > 0 && row < table_.lastRow()) ++contacts_version_;
  if (row == 0) {
    Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    return;
  }
  // The duplicate mark colours the whole row.
  int first = col == QsoTable::Mul ? 0 : col;
  int last = col == QsoTable::Mul ? table_.colCount() - 1 : col;
  Q_EMIT dataChanged(indexOf(first, row), indexOf(last, row));
}

void QsoTableModel::currentCellChanged(int col, int row) { Q_EMIT currentCellMoved(col, row); }
