#pragma once
#include <QObject>

struct WindowRect;

// Keeps a window's outer position and size in the session as the user moves or resizes it,
// so that the settings file and the work file write where the window really is.
class GeometryTracker : public QObject {
 public:
  GeometryTracker(QWidget* window, WindowRect& rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  WindowRect& rect_;
};
