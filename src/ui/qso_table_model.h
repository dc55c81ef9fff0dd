#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <cstdint>
#include <functional>

#include "model/qso_table.h"

// Shows the core's QSO table to a QTableView: table row 0 is the horizontal header, table
// row r is model row r - 1. There is one copy of the log, the core's.
struct LanguageTexts;

class QsoTableModel : public QAbstractTableModel, private QsoTableObserver {
  Q_OBJECT
 public:
  explicit QsoTableModel(QsoTable& table, QObject* parent = nullptr);
  ~QsoTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  static int tableRow(const QModelIndex& index) { return index.row() + 1; }
  QModelIndex indexOf(int col, int table_row) const { return index(table_row - 1, col); }

  // Called with the text the operator typed into a cell (column, table row, Windows-1252).
  std::function<void(int, int, const std::string&)> onEdited;
  void setDupeColours(QColor background, QColor text);
  // The column headings in the language of texts (the table's own first row without it).
  void setLanguage(const LanguageTexts* texts);
  // Changes with every change to a contact row (above the entry row) and to the table's
  // shape: what a view that reads the logged contacts looks at before reading them again.
  std::uint64_t contactsVersion() const { return contacts_version_; }

 Q_SIGNALS:
  void currentCellMoved(int col, int table_row);

 private:
  void shapeAboutToChange(int old_cols, int old_rows, int new_cols, int new_rows) override;
  void shapeChanged() override;
  void cellChanged(int col, int row) override;
  void currentCellChanged(int col, int row) override;

  enum class Pending { None, Reset, Insert, Remove };
  QsoTable& table_;
  Pending pending_ = Pending::None;
  QColor dupe_background_;
  QColor dupe_text_{Qt::white};
  const LanguageTexts* texts_ = nullptr;
  std::uint64_t contacts_version_ = 0;
};
