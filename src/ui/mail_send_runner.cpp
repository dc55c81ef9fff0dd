#include "ui/mail_send_runner.h"

MailSendRunner::MailSendRunner(MailSender& sender, QObject* parent)
    : QObject(parent), sender_(sender) {}

MailSendRunner::~MailSendRunner() {
  if (!worker_.joinable()) return;
  cancel();
  worker_.join();
}

bool MailSendRunner::start(MailSendJob job) {
  if (running()) return false;
  progress_ = std::make_shared<SendProgress>();
  worker_ = std::thread([this, job = std::move(job), progress = progress_] {
    const MailSendResult result = run_mail_send(sender_, job, progress.get());
    // Queued to the window thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, [this, result] { finish(result); }, Qt::QueuedConnection);
  });
  return true;
}

void MailSendRunner::cancel() {
  if (progress_) progress_->cancelled = true;
}

void MailSendRunner::finish(const MailSendResult& result) {
  worker_.join();  // the worker has nothing left to do but return
  if (onFinished) onFinished(result);
}
