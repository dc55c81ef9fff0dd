#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <thread>

#include "shell/mail_window_logic.h"

class MailSender;

// Sends one message on a worker thread, so that the windows and the log's clock keep
// running, and hands the outcome to the window thread. The worker sees only its own
// copy of the send and the shared progress counters.
class MailSendRunner : public QObject {
  Q_OBJECT
 public:
  explicit MailSendRunner(MailSender& sender, QObject* parent = nullptr);
  // Stops a running send and waits for its worker.
  ~MailSendRunner() override;

  // False (nothing started) while a send is running.
  bool start(MailSendJob job);
  bool running() const { return worker_.joinable(); }
  // Asks the running send to stop; its outcome then comes as Cancelled.
  void cancel();
  // Bytes handed over so far and in all (0 while unknown).
  long long sent() const { return progress_ ? progress_->sent.load() : 0; }
  long long total() const { return progress_ ? progress_->total.load() : 0; }
  // Called on the window thread with the outcome once the send has ended.
  std::function<void(const MailSendResult&)> onFinished;

 private:
  void finish(const MailSendResult& result);

  MailSender& sender_;
  std::shared_ptr<SendProgress> progress_;
  std::thread worker_;
};
