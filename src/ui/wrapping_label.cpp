/*
 * Keeps heightForWidth answers in a ring of four slots, plus the text's one-line width, both tied
 * to the text last seen. Each query first calls forgetIfNewText, which clears both when text() has
 * changed; changeEvent clears them on any other change. On a miss QLabel computes the height and
 * the answer overwrites the slot at next_: after widths 100, 200, 300 and 400, a fifth width
 * replaces 100.
 */
#include "ui/wrapping_label.h"

#include <QEvent>
#include <QTextDocumentFragment>
#include <algorithm>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

void WrappingLabel::forgetIfNewText() const {
  if (text() == text_) return;
  text_ = text();
  known_.fill({});
  line_width_ = -1;
}

int WrappingLabel::heightForWidth(int width) const {
  forgetIfNewText();
  for (const Known& k : known_)
    if (k.width == width) return k.height;
  const int height = QLabel::heightForWidth(width);
  known_[next_] = {width, height};
  next_ = (next_ + 1) % known_.size();
  return height;
}

int WrappingLabel::lineWidth() const {
  forgetIfNewText();
  if (line_width_ < 0) {
    const QString plain = textFormat() == Qt::RichText
                              ? QTextDocumentFragment::fromHtml(text_).toPlainText()
                              : text_;
    line_width_ = std::max(1, fontMetrics().horizontalAdvance(plain));
  }
  return line_width_;
}

void WrappingLabel::changeEvent(QEvent* event) {
  // A new font, style sheet, palette or direction: the text is measured again.
  known_.fill({});
  line_width_ = -1;
  QLabel::changeEvent(event);
}
