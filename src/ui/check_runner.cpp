/*
 * Runs run_committee_check on a worker thread that owns the moved-in session and paths. Every
 * progress call runs beforeStep on the worker, throws CheckCancelled once cancel() is set, and
 * then queues onProgress to this object's thread. The outcome travels in a shared_ptr to a queued
 * finish(), which joins the worker and calls onFinished, so running() stays true until then.
 */
#include "ui/check_runner.h"

#include "model/io_error.h"
#include "session/session.h"

CheckRunner::~CheckRunner() {
  if (!worker_.joinable()) return;
  cancel();
  worker_.join();
}

bool CheckRunner::start(std::unique_ptr<Session> session, std::string folder, std::string out) {
  if (running()) return false;
  // Reset before the thread exists, so a cancel left over from the last run does not stop this
  // one.
  cancelled_ = false;
  worker_ = std::thread([this, s = std::move(session), folder = std::move(folder), out = std::move(out)] {
    auto outcome = std::make_shared<Outcome>();
    outcome->out_folder = out;
    try {
      outcome->run = run_committee_check(
          folder, out, *s, [this](RunStep step, int done, int total, const std::string& name) {
            if (beforeStep) beforeStep(step, done, total, name);
            if (cancelled_) throw CheckCancelled{};
            QMetaObject::invokeMethod(
                this,
                [this, step, done, total, name] {
                  if (onProgress) onProgress(step, done, total, name);
                },
                Qt::QueuedConnection);
          });
    } catch (const CheckCancelled&) {
      outcome->cancelled = true;
    } catch (const IoError& e) {
      outcome->failed = true;
      outcome->error = s->textes.text(e);
    }
    // Queued to the window thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
  });
  return true;
}

void CheckRunner::finish(const std::shared_ptr<Outcome>& outcome) {
  worker_.join();  // the worker has nothing left to do but return
  if (onFinished) onFinished(*outcome);
}
