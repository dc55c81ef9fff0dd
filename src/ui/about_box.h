#pragma once
#include <QDialog>

class QLabel;

// "Info": the program name, its version, the maker's address and where the program keeps
// its settings and work files.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
  void setVersionText(const QString& text);
  void setLayoutText(const QString& text);

 private:
  QLabel* version_ = nullptr;
  QLabel* layout_ = nullptr;
};
