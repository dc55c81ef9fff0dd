#include "ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "session/system_clock.h"
#include "ui/first_paint.h"
#include "ui/program.h"
#include "ui/program_folders.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"

namespace {

// The general error handler: an error escaping an event handler is shown and the event
// loop goes on.
class KovaApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      QMessageBox::critical(nullptr, applicationName(), toQt(e.what()));
      return false;
    }
  }
};

}  // namespace

int run_application(int argc, char** argv, const std::string& work_file) {
  KovaApplication app(argc, argv);
  app.setApplicationName("KOVA_160Z");
  app.setApplicationVersion(KOVA_VERSION);
  app.setQuitOnLastWindowClosed(false);
  SystemClock clock;
  Program program(program_folders_of(QApplication::applicationDirPath()), clock);
  if (!program.ready()) return 1;
  QObject::connect(&program, &Program::finished, &app, &QApplication::quit);
  // With KOVA_REPORT_FIRST_PAINT set, one line tells when the start window has first been
  // painted: the benchmarks time the start against it ("quit": the program ends there at
  // once, so that a profiler sees the start-up alone).
  if (std::getenv("KOVA_REPORT_FIRST_PAINT"))
    after_first_paint(&program.startWindow(), [] {
      std::printf("start window painted\n");
      std::fflush(stdout);
      if (qEnvironmentVariable("KOVA_REPORT_FIRST_PAINT") == "quit") std::_Exit(0);
    });
  program.start(work_file);
  return app.exec();
}
