#pragma once
#include <QScrollBar>

// The grid's scroll bar repaints only when it looks different: a new contact lengthens
// the log by a row, which on a long log seldom moves the handle by a pixel.
class QsoGridScrollBar : public QScrollBar {
 public:
  explicit QsoGridScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QRect handle;
    bool at_top = false, at_bottom = false;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  Look shown_;
  bool look_check_pending_ = false;
};
