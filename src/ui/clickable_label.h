#pragma once
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

// A picture that acts as a button (the language flags): a click, or Space or Enter when it
// has the focus.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // Keeps `width` pixels around the picture and fills them with `color` while the label
  // has the keyboard focus, so that an operator using Tab sees where it is.
  void setFocusFrame(int width, QColor color);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int k = event->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      Q_EMIT clicked();
      return;
    }
    QLabel::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override;

 private:
  int frame_width_ = 0;
  QColor frame_color_;
};
