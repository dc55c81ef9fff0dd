#include "ui/wrapping_label.h"

#include <QEvent>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

int WrappingLabel::heightForWidth(int width) const {
  if (text() != text_) {
    text_ = text();
    known_.fill({});
  }
  for (const Known& k : known_)
    if (k.width == width) return k.height;
  const int height = QLabel::heightForWidth(width);
  known_[next_] = {width, height};
  next_ = (next_ + 1) % known_.size();
  return height;
}

void WrappingLabel::changeEvent(QEvent* event) {
  // A new font, style sheet, palette or direction: the heights are measured again.
  known_.fill({});
  QLabel::changeEvent(event);
}
