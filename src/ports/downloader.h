#pragma once
#include <atomic>
#include <chrono>
#include <string>

// Fetches one file over the network into a local file.
class Downloader {
 public:
  virtual ~Downloader() = default;
  // True when the whole file was fetched and now stands at path. On failure the file
  // that was at path, if any, is left as it was.
  virtual bool download(const std::string& url, const std::string& path) = 0;
  // Later downloads give up at that moment, so that several files share one time budget.
  virtual void setDeadline(std::chrono::steady_clock::time_point) {}
  // Asked from another thread: the running download gives up as soon as it can.
  virtual void cancel() {}
};
