#pragma once
#include <QDialog>

class QLabel;

// "Info": the program name, its version and the maker's address.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
  void setVersionText(const QString& text);

 private:
  QLabel* version_ = nullptr;
};
