#pragma once
#include <QLineEdit>

// An edit whose typed letters a..z arrive as capitals.
class UpperLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
