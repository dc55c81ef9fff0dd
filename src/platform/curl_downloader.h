#pragma once
#include <atomic>
#include <chrono>
#include <string>

#include "ports/downloader.h"

// No file the program fetches comes near this size; a larger body is stopped before it
// can fill the disk.
inline constexpr long long kMaxDownloadBytes = 4LL << 20;

// HTTP and HTTPS through libcurl: follows redirects, an HTTP error status, an empty body
// or a body larger than max_bytes is a failure, and the transfer is bounded in time: the
// connection (name lookup included), the transfer, and the deadline shared with other
// downloads.
class CurlDownloader : public Downloader {
 public:
  explicit CurlDownloader(long connect_timeout_seconds = 3, long total_timeout_seconds = 10,
                          long long max_bytes = kMaxDownloadBytes);
  bool download(const std::string& url, const std::string& path) override;
  void setDeadline(std::chrono::steady_clock::time_point deadline) override;
  void cancel() override { cancelled_ = true; }

 private:
  long connect_timeout_;
  long total_timeout_;
  long long max_bytes_;
  std::atomic<std::chrono::steady_clock::rep> deadline_{
      std::chrono::steady_clock::time_point::max().time_since_epoch().count()};
  std::atomic<bool> cancelled_{false};
};
