#pragma once
#include <string>

// Fetches one file over the network into a local file.
class Downloader {
 public:
  virtual ~Downloader() = default;
  // True when the whole file was fetched and now stands at path. On failure the file
  // that was at path, if any, is left as it was.
  virtual bool download(const std::string& url, const std::string& path) = 0;
};

// No file the program fetches comes near this size; a larger body is stopped before it
// can fill the disk.
inline constexpr long long kMaxDownloadBytes = 4LL << 20;

// HTTP and HTTPS through libcurl: follows redirects, an HTTP error status, an empty body
// or a body larger than max_bytes is a failure, and the transfer is bounded in time.
class CurlDownloader : public Downloader {
 public:
  explicit CurlDownloader(long connect_timeout_seconds = 10, long total_timeout_seconds = 60,
                          long long max_bytes = kMaxDownloadBytes);
  bool download(const std::string& url, const std::string& path) override;

 private:
  long connect_timeout_;
  long total_timeout_;
  long long max_bytes_;
};
