#pragma once
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QComboBox;
class QFormLayout;
class QWidget;

// What the windows give a screen reader (over AT-SPI on Linux): names, roles, the cell being
// typed inside its table, and sentences said about the focused control.

// The program's accessible interfaces: clickable pictures as buttons, the grid's cell editor
// inside its cell. Installed once; every window calls it before its first control.
void use_program_accessibility();

// Every caption of the form names its field: a caption beside one control becomes its buddy
// (a screen reader says the caption with the control); one beside several controls is left
// to the window.
void link_form_captions(QFormLayout* form);

// A button is named after its tool tip (its action and its key), for a button whose caption
// says nothing (an icon, "A+").
void name_after_tool_tip(QAbstractButton* button);

// Says a sentence about the focused control: its accessible description changes to the
// sentence, which a screen reader speaks at once for the control it is on. The same
// sentence twice is said twice.
void say(QWidget* control, const QString& sentence);

// The arrow keys go through a combo box's entries as they do, and its window can tell them
// from a pick (Enter, a click, the list): browsing_with_arrows() holds while the box handles
// an arrow, so that the focus stays on the box while the operator listens to its entries.
void keep_focus_on_arrows(QComboBox* box);
bool browsing_with_arrows(const QComboBox* box);

// The line edit of a table cell being typed: a screen reader finds it inside its cell, named
// by the cell's column, with its row as description.
class CellEditor : public QLineEdit {
  Q_OBJECT
 public:
  CellEditor(QAbstractItemView* view, QWidget* parent);
  // The cell it types into now, its column name and its row as spoken.
  void setCell(const QModelIndex& index, const QString& column, const QString& row);
  QModelIndex cell() const { return cell_; }
  QAbstractItemView* view() const { return view_; }

 private:
  QPointer<QAbstractItemView> view_;
  QPersistentModelIndex cell_;
};
