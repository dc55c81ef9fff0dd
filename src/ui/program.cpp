#include "ui/program.h"

#include <QScreen>
#include <QTimer>

#include "config/settings.h"
#include "shell/log_window_logic.h"
#include "shell/start_window_logic.h"
#include "ui/about_box.h"
#include "ui/guarded.h"
#include "ui/log_window.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"

namespace {
void place(QWidget& w, const WindowRect& r) {
  if (r.width <= 0 || r.height <= 0) return;
  w.resize(r.width, r.height);
  w.move(r.left, r.top);
}
}  // namespace

static void load_resources() { Q_INIT_RESOURCE(resources); }

Program::Program(const std::string& program_folder, const Clock& clock) : session_(clock) {
  load_resources();
  start_ = std::make_unique<StartWindow>(session_, view_);
  start_window_create(session_, program_folder);
  log_ = std::make_unique<LogWindow>(session_, view_);
  ready_ = log_window_create(session_, view_);
  about_ = std::make_unique<AboutBox>();
  run_guarded(view_, [&] { Lit_config(session_, view_); });
  about_->setVersionText(toQt("V " + Version_programme()));
  applyGeometry();
  log_->applyGridLayout();
  view_.setParentWindow(start_.get());

  connect(start_.get(), &StartWindow::handOver, this, &Program::showLogWindow);
  connect(log_.get(), &LogWindow::backToStart, this, &Program::showStartWindow);
  connect(log_.get(), &LogWindow::aboutRequested, this, [this] { about_->exec(); });
  connect(log_.get(), &LogWindow::closed, this, [this] {
    // Quitting from the log window also closes the start window, which ends the program.
    start_->close();
  });
  connect(start_.get(), &StartWindow::exitRequested, this, [this] {
    if (finishing_) return;
    finishing_ = true;
    Q_EMIT finished();
  });
}

Program::~Program() { log_->clock()->stop(); }

void Program::applyGeometry() {
  place(*log_, session_.geometry.form_main);
  place(*start_, session_.geometry.form2);
  place(*about_, session_.geometry.form3);
}

void Program::start() {
  start_->refresh();
  log_->refresh();
  start_->show();
  log_->clock()->start();
}

void Program::showLogWindow() {
  start_->hide();
  view_.setParentWindow(log_.get());
  log_->show();
  log_->refresh();
}

void Program::showStartWindow() {
  log_->hide();
  view_.setParentWindow(start_.get());
  start_->show();
  start_->refresh();
}
