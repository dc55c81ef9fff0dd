#pragma once
#include <QHeaderView>

// The column headers. The table view asks their size at every new row; it changes only
// with the font, the style and the header texts, so it is measured once for those.
class QsoGridHeader : public QHeaderView {
 public:
  explicit QsoGridHeader(QWidget* parent);
  QSize sizeHint() const override;
  void forgetSize() { size_hint_ = QSize(); }

 protected:
  bool event(QEvent* event) override;

 private:
  mutable QSize size_hint_;
};
