#pragma once
#include <QWidget>

class QTextBrowser;

// The guide inside the program: the shipped HTML page of the interface language in a
// window of its own, with its pictures and its links between sections. Nothing leaves the
// program folder: no browser, no network. Escape closes it.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page (a file of the program folder) scrolled to the section (an id in the
  // page); a missing page shows `missing` instead.
  void showSection(const QString& page, const QString& section, const QString& missing);
  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each picture of the page as wide as the window holds, at most its own width, its
  // height in proportion.
  void fitPictures();
  int fitted_width_ = -1;
  QTextBrowser* browser_ = nullptr;
};
