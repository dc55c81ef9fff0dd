#pragma once
#include <QLabel>
#include <array>

// A label whose text wraps, which remembers the heights it gave for the last few widths,
// and the width of its text on one line, until its text, font or style changes. The
// window's layout asks a wrapping label its height for a width many times over whenever
// any label of the window gets a new text (after every contact), and the label would lay
// its text out again at each question.
class WrappingLabel : public QLabel {
 public:
  explicit WrappingLabel(QWidget* parent = nullptr);
  int heightForWidth(int width) const override;
  // The width of its text on one line, rich text read as plain; at least 1.
  int lineWidth() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Known {
    int width = -1;
    int height = 0;
  };
  void forgetIfNewText() const;

  mutable QString text_;  // the text the heights and the line's width are for
  mutable std::array<Known, 4> known_{};
  mutable int line_width_ = -1;
  mutable std::size_t next_ = 0;  // the entry the next new width takes
};
