// A bare Qt Widgets program that shows one window, for comparing the start-up with: prints
// "start window painted" at its first paint, as the program does with KOVA_REPORT_FIRST_PAINT.
#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <cstdio>

class PaintedWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_) return;
    reported_ = true;
    std::printf("start window painted\n");
    std::fflush(stdout);
    if (qEnvironmentVariable("KOVA_REPORT_FIRST_PAINT") == "quit") QCoreApplication::quit();
  }

 private:
  bool reported_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PaintedWindow w;
  w.resize(950, 600);
  w.show();
  return app.exec();
}
