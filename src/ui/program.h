#pragma once
#include <QObject>
#include <memory>
#include <string>

#include "model/session.h"
#include "ui/qt_view.h"

class AboutBox;
class Clock;
class LogWindow;
class StartWindow;

// The running program: its one session and its windows, created in their order.
class Program : public QObject {
  Q_OBJECT
 public:
  Program(const std::string& program_folder, const Clock& clock);
  ~Program() override;

  // False when the reference files are missing: the program cannot start.
  bool ready() const { return ready_; }
  void start();

  Session& session() { return session_; }
  QtView& view() { return view_; }
  StartWindow& startWindow() { return *start_; }
  LogWindow& logWindow() { return *log_; }
  AboutBox& aboutBox() { return *about_; }

 Q_SIGNALS:
  void finished();

 private:
  void showLogWindow();
  void showStartWindow();
  void applyGeometry();

  Session session_;
  QtView view_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<LogWindow> log_;
  std::unique_ptr<AboutBox> about_;
  bool ready_ = false;
  bool finishing_ = false;
};
