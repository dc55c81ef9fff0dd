/*
 * Drives a QsoTable directly and checks that a QsoTableModel over it follows each change;
 * QAbstractItemModelTester ends the test at once on any inconsistency in the model.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "model/qso_table.h"
#include "ui/qso_table_model.h"

namespace {

TEST(QsoTableModel, FollowsEveryChangeOfTheCoreTable) {
  QsoTable table;
  table.writeHeaders();
  QsoTableModel model(table);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy moved(&model, &QsoTableModel::currentCellMoved);

  // Table row 0 is not shown, so model row r is table row r + 1; 50 table rows therefore give 49
  // model rows.
  EXPECT_EQ(model.rowCount(), 2);  // table rows 1 and 2
  table.setRowCount(50);
  EXPECT_EQ(model.rowCount(), 49);
  table.setCell(QsoTable::Call, 10, "F6\xC9" "Z");
  EXPECT_EQ(model.index(9, QsoTable::Call).data().toString(), QString::fromUtf8("F6ÉZ"));
  table.setCell(QsoTable::Mul, 10, "*DUPE*");
  // The *DUPE* mark in row 10 gives that row a background different from row 9's.
  EXPECT_NE(model.index(9, 0).data(Qt::BackgroundRole), model.index(8, 0).data(Qt::BackgroundRole));
  table.setRowCount(5);
  EXPECT_EQ(model.rowCount(), 4);
  table.setColCount(12);
  EXPECT_EQ(model.columnCount(), 12);
  table.setCurrent(3, 4);
  ASSERT_EQ(moved.count(), 1);
  // The signal's second argument carries the 4 given second to setCurrent.
  EXPECT_EQ(moved.at(0).at(1).toInt(), 4);

  // An edit through the view goes to the core as Windows-1252 bytes.
  model.setData(model.index(0, QsoTable::Name), QString::fromUtf8("Jérôme€"), Qt::EditRole);
  EXPECT_EQ(table.cell(QsoTable::Name, 1), "J\xE9r\xF4me\x80");
}

}  // namespace
