#pragma once
#include <QLabel>

// A one-line label for a text that may be longer than any window (a file name): it never
// widens its window; a text longer than the label is shortened in its middle with "…", and
// the whole text stays in its tool tip and its name for a screen reader.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void setFullText(const QString& text);
  const QString& fullText() const { return full_; }
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void elide();
  QString full_;
};
