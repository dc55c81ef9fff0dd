// A bare Qt Widgets program that shows one window, for comparing the start-up with: prints
// "start window painted" at its first paint, as the program does with KOVA_REPORT_FIRST_PAINT.
// With --label the window shows one line of text: the least a window that shows any text
// pays (the font system set up, a font loaded, its glyphs drawn).
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstring>

class PaintedWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_) return;
    reported_ = true;
    // After the children have painted too, as the program reports after its whole window.
    QMetaObject::invokeMethod(
        this,
        [] {
          std::printf("start window painted\n");
          std::fflush(stdout);
          if (qEnvironmentVariable("KOVA_REPORT_FIRST_PAINT") == "quit") std::_Exit(0);
        },
        Qt::QueuedConnection);
  }

 private:
  bool reported_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PaintedWindow w;
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
    (new QVBoxLayout(&w))->addWidget(new QLabel("Indicatif de la station", &w));
  w.resize(950, 600);
  w.show();
  return app.exec();
}
