#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

#include "ui/accessibility_event_order.h"
#include "ui/clickable_label.h"

namespace {

// A picture that acts as a button.
class ClickableLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClickableLabelAccessible(ClickableLabel* label)
      : QAccessibleWidget(label, QAccessible::Button) {
    addControllingSignal("clicked()");
  }
  // Named as set, else by its caption, else by its tool tip (then its description).
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (!s.isEmpty()) return s;
    if (t == QAccessible::Name) s = caption();
    if (t == QAccessible::Name && s.isEmpty()) return widget()->toolTip();
    if (t == QAccessible::Description && !caption().isEmpty()) return widget()->toolTip();
    return s;
  }
  QString caption() const {
    if (QWidget* parent = widget()->parentWidget())
      for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == widget()) return l->text().remove('&');
    return {};
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction())
      Q_EMIT static_cast<ClickableLabel*>(widget())->clicked();
    else
      QAccessibleWidget::doAction(name);
  }
};

// A line edit with its text, cursor and selection, as every line edit of the program is.
// Its text has one run of attributes from the first letter to the last: a screen reader
// reads a field as the runs it is told of, and Qt's own line edit tells of empty runs, so
// that the last letter was never said ("F6AB" for F6ABC).
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* editor)
      : QAccessibleWidget(editor, QAccessible::EditableText) {}
  QLineEdit* editor() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !editor()->isReadOnly();
    s.readOnly = editor()->isReadOnly();
    s.selectableText = true;
    s.passwordEdit = editor()->echoMode() != QLineEdit::Normal;
    return s;
  }

  // The text, its cursor and its selection, as the line edit holds them.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !editor()->hasSelectedText()) return;
    *start = editor()->selectionStart();
    *end = *start + static_cast<int>(editor()->selectedText().size());
  }
  int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { editor()->deselect(); }
  void setSelection(int, int start, int end) override {
    editor()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return editor()->cursorPosition(); }
  void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
 private:
  // What the field shows: a password is never handed out, only as many stars.
  QString shown() const {
    switch (editor()->echoMode()) {
      case QLineEdit::Normal: return editor()->text();
      case QLineEdit::NoEcho: return {};
      default: return QString(editor()->text().size(), QLatin1Char('*'));
    }
  }
};

// A sentence said at once: a notification that shows, for a moment, named by the sentence.
// (A screen reader says a notification as it shows; it does not say a changed name or
// description of the control it is on, as Qt sends those without their text.)
class SpokenNotice : public QWidget {
  Q_OBJECT
 public:
  explicit SpokenNotice(QWidget* window) : QWidget(window) {
    setObjectName("SpokenNotice");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
    hide();
  }
  void say(const QString& sentence) {
    setAccessibleName(sentence);
    show();
    hide();
  }
};

class SpokenNoticeAccessible : public QAccessibleWidget {
 public:
  explicit SpokenNoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
};

// The text field of an editable combo box holds the focus while the operator types into the
// box: it is named as the box is captioned, so that a screen reader says "Club", not "text".
class ComboTextAccessible : public LineEditAccessible {
 public:
  using LineEditAccessible::LineEditAccessible;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (QAccessibleInterface* box =
              QAccessible::queryAccessibleInterface(widget()->parentWidget()))
        for (const auto& [caption, relation] : box->relations(QAccessible::Label))
          if (const QString name = caption->text(QAccessible::Name); !name.isEmpty())
            return name;
    return LineEditAccessible::text(t);
  }
};

// A combo box named by its captions, as every field is, its entry being its value. (Qt names
// a combo box by its entry on Linux, and by its captions only while it shows none: the
// category list was called "B: KOVA 10W< P <150W" and the backup list "Nil".) Its children
// are Qt's: the list of entries, and the text field of an editable box.
class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return shown();
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    QStringList captions;
    for (const auto& [caption, relation] : relations(QAccessible::Label))
      if (qobject_cast<QLabel*>(caption->object()))
        captions << caption->text(QAccessible::Name).simplified();
    captions.removeAll(QString());
    return captions.isEmpty() ? shown() : captions.join(' ');
  }
  int childCount() const override { return box()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
      return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child->object() == box()->view()) return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* field = box()->isEditable() ? child(1) : nullptr;
    return field && field->rect().contains(x, y) ? field : nullptr;
  }
  // The text field of an editable box holds the focus while the box has it.
  QAccessibleInterface* focusChild() const override {
    return box()->isEditable() ? child(1) : nullptr;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  QString localizedActionDescription(const QString& action) const override {
    if (action == showMenuAction() || action == pressAction())
      return QComboBox::tr("Open the combo box selection popup");
    return {};
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (box()->view()->isVisible())
      box()->hidePopup();
    else
      box()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QString shown() const {
    return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
  }
};

QAccessibleInterface* program_interfaces(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QComboBox"))
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  if (class_name == QLatin1String("ClickableLabel"))
    return new ClickableLabelAccessible(static_cast<ClickableLabel*>(object));
  if (class_name == QLatin1String("CellEditor"))
    return new LineEditAccessible(static_cast<CellEditor*>(object));
  if (class_name == QLatin1String("SpokenNotice"))
    return new SpokenNoticeAccessible(static_cast<QWidget*>(object));
  if (class_name == QLatin1String("QLineEdit")) {
    auto* editor = static_cast<QLineEdit*>(object);
    if (qobject_cast<QComboBox*>(object->parent())) return new ComboTextAccessible(editor);
    return new LineEditAccessible(editor);
  }
  return nullptr;
}

constexpr const char* kBrowsing = "kovaArrowBrowsing";

// Lets the box handle an arrow key as it does (the next entry, "activated" included) while
// browsing_with_arrows() tells the window's handlers that the key was an arrow.
class ArrowBrowsing : public QObject {
 public:
  explicit ArrowBrowsing(QComboBox* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress || busy_) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
        key != Qt::Key_PageDown && key != Qt::Key_Home && key != Qt::Key_End)
      return false;
    const QScopedValueRollback busy(busy_, true);
    box_->setProperty(kBrowsing, true);
    QApplication::sendEvent(box_, event);
    box_->setProperty(kBrowsing, false);
    return true;
  }

 private:
  QComboBox* box_;
  bool busy_ = false;
};

}  // namespace

void use_program_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(program_interfaces);
    order_focus_events();
    return true;
  }();
  (void)installed;
}

void link_form_captions(QFormLayout* form) {
  for (int row = 0; row < form->rowCount(); ++row) {
    QLayoutItem* caption = form->itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
    auto* label = caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
    if (!label || !field) continue;
    QWidget* named = field->widget();
    if (QLayout* row_layout = field->layout()) {  // a caption of one control among pictures
      for (int i = 0; i < row_layout->count(); ++i) {
        QWidget* w = row_layout->itemAt(i)->widget();
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (named) {
          named = nullptr;  // several controls: the window names them
          break;
        }
        named = w;
      }
    }
    if (named) label->setBuddy(named);
  }
}

void name_after_tool_tip(QAbstractButton* button) {
  const QString tip = button->toolTip();
  if (!tip.isEmpty() && button->accessibleName() != tip) button->setAccessibleName(tip);
}

void say(QWidget* control, const QString& sentence) {
  if (!control || sentence.isEmpty()) return;
  if (control->accessibleDescription() == sentence) control->setAccessibleDescription({});
  control->setAccessibleDescription(sentence);
  QWidget* window = control->window();
  auto* notice = window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new SpokenNotice(window);
  notice->say(sentence);
}

void keep_focus_on_arrows(QComboBox* box) { new ArrowBrowsing(box); }

bool browsing_with_arrows(const QComboBox* box) { return box->property(kBrowsing).toBool(); }

void CellEditor::setCell(const QString& column, const QString& row) {
  if (accessibleName() != column) setAccessibleName(column);
  if (accessibleDescription() != row) setAccessibleDescription(row);
}

#include "accessibility.moc"
