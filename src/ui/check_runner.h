#pragma once
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "checking/committee_run.h"

struct Session;

// One check of a folder of received logs on a worker thread, so that the committee's window
// keeps answering while hundreds of logs are read and counted: its progress and its outcome
// are handed to the window thread, and Cancel stops it before anything is written. The
// worker counts with a session of its own.
class CheckRunner : public QObject {
  Q_OBJECT
 public:
  struct Outcome {
    CommitteeRun run;
    std::string out_folder;  // where the results were written
    std::string error;  // a result that could not be written, worded in the interface language
    bool failed = false;
    bool cancelled = false;
  };

  explicit CheckRunner(QObject* parent = nullptr) : QObject(parent) {}
  // Stops a running check and waits for its worker.
  ~CheckRunner() override;

  // False (nothing started) while a check is running.
  bool start(std::unique_ptr<Session> session, std::string folder, std::string out);
  bool running() const { return worker_.joinable(); }
  // Asks the running check to stop after the log it is on.
  void cancel() { cancelled_ = true; }

  // Called on the window thread: after each log read or counted, and once at the end.
  RunProgress onProgress;
  std::function<void(const Outcome&)> onFinished;
  // Called on the worker thread before each step is told (tests hold the worker there).
  RunProgress beforeStep;

 private:
  void finish(const std::shared_ptr<Outcome>& outcome);

  std::atomic<bool> cancelled_ = false;
  std::thread worker_;
};
