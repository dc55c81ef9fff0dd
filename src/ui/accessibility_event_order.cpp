#include "ui/accessibility_event_order.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <utility>

namespace {

// The object of the last focus event sent.
QPointer<QObject> focus_sent;

// Fields whose caret moved before their focus event went out.
QList<QPointer<QObject>> held;

void order_events(QAccessibleEvent* event);

// The event goes on to the platform (the AT-SPI bridge), as it would without this handler.
void send(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(order_events);
}

// The text field of an editable combo box: its box takes the focus events.
bool inside_focus(QObject* object) {
  auto* box = qobject_cast<QComboBox*>(focus_sent.data());
  return box && box->lineEdit() == object;
}

// A table tells of its current cell as of the focus whenever the cell changes, hidden or
// without the focus (the cursor of a window not yet shown, a cell editor holding the focus);
// a screen reader would leave the control that has the focus for it.
bool has_focus(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return true;
  if (!widget->isVisible()) return false;
  return !qobject_cast<QTableView*>(widget) || widget->hasFocus();
}

// The caret as the field holds it now.
void send_caret(QObject* field) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
  QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
  if (!text) return;
  QAccessibleTextCursorEvent caret(field, text->cursorPosition());
  send(&caret);
}

void order_events(QAccessibleEvent* event) {
  const QAccessible::Event type = event->type();
  // A table takes its model's change in before any handler is asked, and the AT-SPI bridge
  // has no use for it: sent again, the table would take it in twice.
  if (type == QAccessible::TableModelChanged) return;
  QObject* object = event->object();
  const bool text_event =
      type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
  if (text_event && object && event->child() < 0 && object != focus_sent &&
      !inside_focus(object)) {
    // The selection goes: the screen reader reads it with the focus, and a selection event it
    // took up once the operator had tabbed on would find the field left ("unselected").
    // The caret is sent again, as it is then, after the focus event.
    if (type == QAccessible::TextCaretMoved && !held.contains(object)) held.append(object);
    return;
  }
  if (type == QAccessible::Focus && !has_focus(object)) return;
  // A field being left drops its selection: the screen reader, on its way to the next
  // control, would say "unselected" about the one behind it.
  if (type == QAccessible::TextSelectionChanged && object && object == focus_sent &&
      event->child() < 0)
    if (auto* field = qobject_cast<QWidget*>(object); field && !field->hasFocus()) return;
  send(event);
  if (type != QAccessible::Focus) return;
  focus_sent = object;
  // The carets of other fields are dropped: a screen reader heeds only the focused one's.
  if (std::exchange(held, {}).contains(object) && object) send_caret(object);
}

}  // namespace

void order_focus_events() { QAccessible::installUpdateHandler(order_events); }
