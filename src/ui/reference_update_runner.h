#pragma once
#include <QObject>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "config/reference_update.h"

class Downloader;

// Runs the reference downloads on a worker thread, so that no window waits for the
// network, and hands the report to the window thread when they have ended. The worker
// touches only the downloader and the files it writes, never the session.
class ReferenceUpdateRunner : public QObject {
  Q_OBJECT
 public:
  // budget: the time all the downloads of one update may take together.
  ReferenceUpdateRunner(Downloader& downloader, std::chrono::milliseconds budget,
                        QObject* parent = nullptr);
  // Cancels a running update and waits for its worker.
  ~ReferenceUpdateRunner() override;

  // Starts an update; false (and nothing started) while the last one is still running.
  bool start(std::vector<ReferenceDownload> downloads);
  bool running() const { return worker_.joinable(); }
  // Called on the window thread with the report when an update has ended.
  std::function<void(const std::string&)> onFinished;
  // The last update's downloads and what became of them (its report in another language).
  const std::vector<ReferenceDownload>& lastDownloads() const { return last_downloads_; }
  const std::vector<ReferenceOutcome>& lastResults() const { return last_results_; }

 private:
  void finish(const std::vector<ReferenceDownload>& downloads, const std::vector<ReferenceOutcome>& results);

  Downloader& downloader_;
  std::chrono::milliseconds budget_;
  std::thread worker_;
  std::vector<ReferenceDownload> last_downloads_;
  std::vector<ReferenceOutcome> last_results_;
};
