#pragma once
#include <QObject>
#include <memory>
#include <string>

#include "model/session.h"
#include "ui/qt_view.h"

class AboutBox;
class Clock;
class FileOpener;
class MailSender;
class MailWindow;
class LogWindow;
class StartWindow;

// The running program: its one session and its windows, created in their order.
class Program : public QObject {
  Q_OBJECT
 public:
  // Without a sender or an opener the real ones (SMTP over libcurl, xdg-open) are used.
  Program(const std::string& program_folder, const Clock& clock, MailSender* sender = nullptr,
          FileOpener* opener = nullptr);
  ~Program() override;

  // False when the reference files are missing: the program cannot start.
  bool ready() const { return ready_; }
  void start();

  Session& session() { return session_; }
  QtView& view() { return view_; }
  StartWindow& startWindow() { return *start_; }
  LogWindow& logWindow() { return *log_; }
  AboutBox& aboutBox() { return *about_; }
  MailWindow& mailWindow() { return *mail_; }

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
  std::unique_ptr<MailSender> own_sender_;
  std::unique_ptr<FileOpener> own_opener_;
  std::unique_ptr<MailWindow> mail_;
  std::unique_ptr<AboutBox> about_;
  bool ready_ = false;
  bool finishing_ = false;
};
