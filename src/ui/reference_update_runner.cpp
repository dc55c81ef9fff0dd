/*
 * Runs one batch of reference downloads on a worker thread under a shared deadline set on the
 * downloader, then queues finish to the object's thread. finish joins the worker, keeps the
 * downloads and outcomes, and hands the report to onFinished. Only one batch runs at a time, since
 * running stays true until finish joins.
 */
#include "ui/reference_update_runner.h"

#include "ports/downloader.h"

ReferenceUpdateRunner::ReferenceUpdateRunner(Downloader& downloader,
                                             std::chrono::milliseconds budget, QObject* parent)
    : QObject(parent), downloader_(downloader), budget_(budget) {}

ReferenceUpdateRunner::~ReferenceUpdateRunner() {
  if (!worker_.joinable()) return;
  // Cancelling first lets the downloads stop before the join instead of running out the budget.
  downloader_.cancel();
  worker_.join();
}

bool ReferenceUpdateRunner::start(std::vector<ReferenceDownload> downloads) {
  if (running()) return false;
  downloader_.setDeadline(std::chrono::steady_clock::now() + budget_);
  worker_ = std::thread([this, downloads = std::move(downloads)] {
    std::vector<ReferenceOutcome> results;
    for (const ReferenceDownload& d : downloads) results.push_back(fetch_reference(d, downloader_));
    // Queued to the window thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(
        this, [this, downloads, results] { finish(downloads, results); }, Qt::QueuedConnection);
  });
  return true;
}

void ReferenceUpdateRunner::finish(const std::vector<ReferenceDownload>& downloads,
                                   const std::vector<ReferenceOutcome>& results) {
  worker_.join();  // the worker has nothing left to do but return
  last_downloads_ = downloads;
  last_results_ = results;
  if (onFinished) onFinished(reference_update_report(downloads, results));
}
