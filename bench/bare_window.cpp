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

#include "bench_arguments.h"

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

constexpr char kUsage[] =
    "Usage: kova_bare_window [--label]     shows a bare window (with --label: one line of text)\n"
    "                                      and prints \"start window painted\" at its first paint\n";

int main(int argc, char** argv) {
  const BenchArguments arguments(argc, argv, kUsage);
  const std::vector<std::string>& words = arguments.words();
  for (const std::string& word : words)
    if (word != "--label" || words.size() > 1)
      arguments.refuse(word, "not an argument of the bare window");
  QApplication app(argc, argv);
  PaintedWindow w;
  if (!words.empty())
    (new QVBoxLayout(&w))->addWidget(new QLabel("Indicatif de la station", &w));
  w.resize(950, 600);
  w.show();
  return app.exec();
}
