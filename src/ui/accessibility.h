#pragma once
#include <QLineEdit>
#include <QString>

class QAbstractButton;
class QComboBox;
class QFormLayout;
class QWidget;

// What the windows give a screen reader (over AT-SPI on Linux): names, roles, the cell being
// typed named by its column and row, and sentences said at once.

// The program's accessible interfaces: clickable pictures as buttons, the grid's cell editor
// as a text field, the notice that says sentences; and the focus event of a text field sent
// before its caret events. Installed once; every window calls it before its first control.
void use_program_accessibility();

// Every caption of the form names its field: a caption beside one control becomes its buddy
// (a screen reader says the caption with the control); one beside several controls is left
// to the window.
void link_form_captions(QFormLayout* form);

// A button is named after its tool tip (its action and its key), for a button whose caption
// says nothing (an icon, "A+").
void name_after_tool_tip(QAbstractButton* button);

// Says a sentence about the focused control: its accessible description changes to the
// sentence (a screen reader says it with the control when asked where it is), and a
// notification of the control's window shows with the sentence, which a screen reader says
// at once. The same sentence twice is said twice.
void say(QWidget* control, const QString& sentence);

// The arrow keys go through a combo box's entries as they do, and its window can tell them
// from a pick (Enter, a click, the list): browsing_with_arrows() holds while the box handles
// an arrow, so that the focus stays on the box while the operator listens to its entries.
void keep_focus_on_arrows(QComboBox* box);
bool browsing_with_arrows(const QComboBox* box);

// The line edit of a table cell being typed: a screen reader finds it as a text field of the
// table's viewport (a child its parent lists, so that the screen reader takes it for a live
// object), named by the cell's column, with its row as description.
class CellEditor : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
  // The cell it types into now: its column name and its row as spoken.
  void setCell(const QString& column, const QString& row);
};
