/*
 * Draws a solid frame of the chosen width and colour over the label's edges, but only while it has
 * the keyboard focus.
 */
#include "ui/clickable_label.h"

#include <QPainter>

void ClickableLabel::setFocusFrame(int width, QColor color) {
  frame_width_ = width;
  frame_color_ = color;
  setContentsMargins(width, width, width, width);  // the frame's room, kept when unfocused
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // A zero width or an unfocused label paints as a plain QLabel.
  if (frame_width_ <= 0 || !hasFocus()) return;
  QPainter painter(this);
  const int w = width(), h = height(), f = frame_width_;
  painter.fillRect(0, 0, w, f, frame_color_);
  painter.fillRect(0, h - f, w, f, frame_color_);
  painter.fillRect(0, 0, f, h, frame_color_);
  painter.fillRect(w - f, 0, f, h, frame_color_);
}
