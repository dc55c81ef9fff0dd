#pragma once
// The reading order of a window, computed from where its controls are on the screen: the
// order in which an eye takes in the controls that Tab may reach. Frames (group boxes) are
// read as one block each; blocks and lone controls are read line by line, top to bottom,
// each line left to right; inside a frame the same, down to its controls.
#include <QApplication>
#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace reading {

// The controls Tab may stop at: shown, enabled, taking the focus by Tab, and not a part
// of another such control (the line of an editable list, the editor of a grid cell).
inline QList<QWidget*> focus_stops(QWidget* window) {
  auto takes_tab = [](const QWidget* w) {
    return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
  };
  QList<QWidget*> all;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->window() == window && takes_tab(w)) all << w;
  QList<QWidget*> stops;
  for (QWidget* w : all) {
    const bool inside_other = std::any_of(all.begin(), all.end(), [&](QWidget* o) {
      return o != w && o->isAncestorOf(w);
    });
    if (!inside_other) stops << w;
  }
  return stops;
}

inline QRect on_window(QWidget* w) {
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The frame directly below `within` that holds w, or w itself.
inline QWidget* block_of(QWidget* w, QWidget* within) {
  QWidget* block = w;
  for (QWidget* p = w->parentWidget(); p && p != within; p = p->parentWidget())
    if (qobject_cast<QGroupBox*>(p)) block = p;
  return block;
}

inline QList<QWidget*> in_reading_order(const QList<QWidget*>& stops, QWidget* within) {
  QList<QWidget*> blocks;
  for (QWidget* w : stops)
    if (QWidget* b = block_of(w, within); !blocks.contains(b)) blocks << b;
  std::sort(blocks.begin(), blocks.end(),
            [](QWidget* a, QWidget* b) { return on_window(a).top() < on_window(b).top(); });
  // Lines: a block whose middle is within the height of the line's first block joins it.
  QList<QList<QWidget*>> lines;
  for (QWidget* b : blocks) {
    const int middle = on_window(b).center().y();
    if (!lines.isEmpty()) {
      const QRect first = on_window(lines.last().first());
      if (middle >= first.top() && middle <= first.bottom()) {
        lines.last() << b;
        continue;
      }
    }
    lines << QList<QWidget*>{b};
  }
  QList<QWidget*> order;
  for (QList<QWidget*>& line : lines) {
    std::sort(line.begin(), line.end(),
              [](QWidget* a, QWidget* b) { return on_window(a).left() < on_window(b).left(); });
    for (QWidget* b : line) {
      if (stops.contains(b)) {
        order << b;
        continue;
      }
      QList<QWidget*> inner;
      for (QWidget* w : stops)
        if (b->isAncestorOf(w)) inner << w;
      order << in_reading_order(inner, b);
    }
  }
  return order;
}

// The window's focus stops in reading order.
inline QList<QWidget*> reading_order(QWidget* window) {
  return in_reading_order(focus_stops(window), window);
}

inline QString names(const QList<QWidget*>& ws) {
  QStringList n;
  for (QWidget* w : ws) n << (w ? w->objectName().isEmpty() ? w->metaObject()->className()
                                                             : w->objectName()
                                : "none");
  return n.join(' ');
}

// The focus stop that holds the focus (the focus may sit in a part of it).
inline QWidget* focused_stop(const QList<QWidget*>& stops) {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (stops.contains(w)) return w;
  return QApplication::focusWidget();
}

// Starts on the first control of `expected` and presses the key once per control after it,
// as an operator, giving the controls the focus went to.
inline QList<QWidget*> tab_visits(const QList<QWidget*>& expected, Qt::Key key = Qt::Key_Tab) {
  QList<QWidget*> visits;
  expected.first()->setFocus(Qt::TabFocusReason);
  visits << focused_stop(expected);
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), key);
    visits << focused_stop(expected);
  }
  return visits;
}

// The order a key is expected to visit `order` in, round the window back to where it began;
// a control that keeps the key for itself (a grid whose Tab moves between cells) is where
// the round ends instead.
inline QList<QWidget*> expected_round(QList<QWidget*> order, bool backwards,
                                      QWidget* keeps_key) {
  if (backwards) std::reverse(order.begin(), order.end());
  if (!keeps_key) return order << order.first();
  const qsizetype at = order.indexOf(keeps_key);
  return order.mid(at + 1) + order.mid(0, at + 1);
}

}  // namespace reading
