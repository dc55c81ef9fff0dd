#include "platform/curl_library.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "model/leftover_files.h"
#include "platform/curl_downloader.h"

namespace {

struct Sink {
  int fd = -1;
  curl_off_t max_bytes = 0;
  bool failed = false;
  curl_off_t bytes = 0;
};

// Checked by curl about once a second and on every block: gives up when cancelled or late.
struct Stop {
  const std::atomic<bool>* cancelled;
  std::chrono::steady_clock::time_point deadline;
};

int stop_when_asked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const Stop& stop = *static_cast<const Stop*>(user);
  return *stop.cancelled || std::chrono::steady_clock::now() >= stop.deadline ? 1 : 0;
}

size_t write_to_fd(char* data, size_t size, size_t count, void* user) {
  Sink& sink = *static_cast<Sink*>(user);
  size_t total = size * count;
  // A body sent without its length is stopped here once it passes the limit.
  if (sink.bytes + static_cast<curl_off_t>(total) > sink.max_bytes) {
    sink.failed = true;
    return 0;
  }
  size_t done = 0;
  while (done < total) {
    ssize_t n = ::write(sink.fd, data + done, total - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      sink.failed = true;
      return 0;  // makes curl stop with a write error
    }
    done += static_cast<size_t>(n);
  }
  sink.bytes += static_cast<curl_off_t>(total);
  return total;
}

// A temporary file beside the destination, removed unless it was renamed over it.
class TempFile {
 public:
  explicit TempFile(const std::string& dest)
      : path_(leftover_files::temp_pattern(dest, leftover_files::kDownloadMarker)) {
    fd_ = ::mkstemp(path_.data());
    if (fd_ >= 0) ::fchmod(fd_, 0644);
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  int fd() const { return fd_; }
  // Flushes to disk and renames over dest; false when any step fails.
  bool commit(const std::string& dest) {
    bool ok = ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (ok && std::rename(path_.c_str(), dest.c_str()) == 0) kept_ = true;
    return kept_;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

CurlDownloader::CurlDownloader(long connect_timeout_seconds, long total_timeout_seconds,
                               long long max_bytes)
    : connect_timeout_(connect_timeout_seconds),
      total_timeout_(total_timeout_seconds),
      max_bytes_(max_bytes) {}

void CurlDownloader::setDeadline(std::chrono::steady_clock::time_point deadline) {
  deadline_ = deadline.time_since_epoch().count();
}

bool CurlDownloader::download(const std::string& url, const std::string& path) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline{Clock::duration{deadline_.load()}};
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (cancelled_ || left <= 0) return false;
  const long left_ms = static_cast<long>(std::min<long long>(left, 1'000'000'000));
  Stop stop{&cancelled_, deadline};
  const CurlLibrary* lib = curl_library();
  if (!lib) return false;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(lib->easy_init(), lib->easy_cleanup);
  if (!curl) return false;
  // Partial files of a download that a killed program never finished.
  leftover_files::remove(path, leftover_files::kDownloadMarker);
  TempFile temp(path);
  if (temp.fd() < 0) return false;
  Sink sink{temp.fd(), static_cast<curl_off_t>(max_bytes_)};
  CURL* c = curl.get();
  lib->easy_setopt(c, CURLOPT_URL, url.c_str());
  // The address comes from a settings file: only the web, never local files.
  lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  lib->easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(connect_timeout_ * 1000, left_ms));
  lib->easy_setopt(c, CURLOPT_TIMEOUT_MS, std::min(total_timeout_ * 1000, left_ms));
  lib->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, stop_when_asked);
  lib->easy_setopt(c, CURLOPT_XFERINFODATA, &stop);
  lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A body announced larger than the limit is refused before any of it is written.
  lib->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes_));
  lib->easy_setopt(c, CURLOPT_WRITEFUNCTION, write_to_fd);
  lib->easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  CURLcode rc = lib->easy_perform(c);
  long status = 0;
  lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // An empty answer would replace a good reference file with nothing.
  if (rc != CURLE_OK || sink.failed || status >= 400 || sink.bytes == 0) return false;
  return temp.commit(path);
}
