#include "ui/application.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/clock.h"
#include "ui/program.h"
#include "ui/qt_text.h"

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

int run_application(int argc, char** argv) {
  KovaApplication app(argc, argv);
  app.setApplicationName("KOVA_160Z");
  app.setQuitOnLastWindowClosed(false);
  SystemClock clock;
  Program program(pathFromQt(QApplication::applicationDirPath()), clock);
  if (!program.ready()) return 1;
  QObject::connect(&program, &Program::finished, &app, &QApplication::quit);
  program.start();
  return app.exec();
}
