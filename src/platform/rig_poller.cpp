/*
 * A thread of its own keeps a TCP connection to rigctld, sends queued Morse commands, then asks
 * for frequency and mode and publishes the result under mutex_. Only that thread touches fd_ and
 * buffer_; callers share reading_, outgoing_ and stopping_ through the mutex and wake it via
 * wake_. Each socket wait also watches the cancel pipe, which the destructor writes to end the
 * thread.
 */
#include "platform/rig_poller.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/socket_util.h"
#include "radio/rig_protocol.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyTimeoutMs = 1000;
constexpr std::chrono::milliseconds kRetryDelay{2000};
constexpr std::size_t kLongestLine = 256;  // rigctld's lines are short: more is garbage

}  // namespace

RigPoller::RigPoller(std::string host, int port, std::chrono::milliseconds period)
    : host_(std::move(host)), port_(port), period_(period) {
  // trying stays set until the first attempt ends: both outcomes assign a fresh RigReading whose
  // trying is false.
  reading_.trying = true;
  // Without the pipe, both ends stay -1 and the destructor skips the write.
  if (::pipe2(cancel_, O_CLOEXEC) != 0) cancel_[0] = cancel_[1] = -1;
  thread_ = std::thread([this] { run(); });
}

RigPoller::~RigPoller() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (cancel_[1] >= 0) {
    const char stop = 1;
    [[maybe_unused]] ssize_t n = ::write(cancel_[1], &stop, 1);
  }
  // The thread is joined before disconnect, since it uses fd_ and buffer_ without the lock.
  thread_.join();
  disconnect();
  for (int fd : cancel_)
    if (fd >= 0) ::close(fd);
}

RigReading RigPoller::reading() const {
  std::lock_guard lock(mutex_);
  return reading_;
}

void RigPoller::sendMorse(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    outgoing_.push_back(rig_protocol::send_morse(text));
  }
  wake_.notify_all();
}

void RigPoller::stopMorse() {
  {
    std::lock_guard lock(mutex_);
    outgoing_.clear();
    // Queued Morse not yet sent is dropped, so that the stop goes out next.
    outgoing_.push_back("\\stop_morse\n");
  }
  wake_.notify_all();
}

bool RigPoller::waitFor(std::chrono::milliseconds d) {
  std::unique_lock lock(mutex_);
  // Wakes early on stopping or on queued Morse, so Morse waits for neither the poll period nor the
  // retry delay.
  wake_.wait_for(lock, d, [this] { return stopping_ || !outgoing_.empty(); });
  return !stopping_;
}

void RigPoller::disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
}

bool RigPoller::readLine(std::string& line) {
  for (;;) {
    std::size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return true;
    }
    // buffer_ keeps bytes past a newline for the next call. More than 256 bytes without a newline
    // is taken as garbage.
    if (buffer_.size() > kLongestLine) return false;
    if (!socket_util::wait_readable(fd_, kReplyTimeoutMs, cancel_[0])) return false;
    char chunk[256];
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // Zero means rigctld closed the connection. Either way run disconnects and tries again.
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

bool RigPoller::request(const std::string& line, std::string& reply) {
  if (!socket_util::wait_writable(fd_, kReplyTimeoutMs, cancel_[0])) return false;
  // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE. A partial send
  // counts as failure.
  if (::send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
    return false;
  return readLine(reply);
}

bool RigPoller::pollOnce(KeyedText& error) {
  std::string line;
  // Preset so that any failed request reports no answer; an unreadable reply overwrites it.
  error = {Txt::MsgLinkNoAnswer, {"rigctld"}};
  if (!request(rig_protocol::kGetFrequency, line)) return false;
  const auto hz = rig_protocol::frequency(line);
  if (!hz) {
    error = {Txt::MsgLinkUnreadable, {"rigctld"}};
    return false;
  }
  if (!request(rig_protocol::kGetMode, line)) return false;
  const auto mode = rig_protocol::mode(line);
  std::string passband;
  if (!mode || !readLine(passband)) {  // the mode is followed by its passband
    error = {Txt::MsgLinkUnreadable, {"rigctld"}};
    return false;
  }
  std::lock_guard lock(mutex_);
  reading_ = RigReading{true, *hz, *mode, {}};
  return true;
}

void RigPoller::run() {
  while (true) {
    KeyedText error;
    if (fd_ < 0) fd_ = socket_util::connect_tcp(host_, port_, kConnectTimeoutMs, error, cancel_[0]);
    bool ok = fd_ >= 0;
    if (ok) {
      std::deque<std::string> morse;
      {
        std::lock_guard lock(mutex_);
        morse.swap(outgoing_);
      }
      std::string reply;
      // Each Morse command must be answered by one line before the poll. The first failure skips
      // the rest.
      for (const std::string& m : morse) ok = ok && request(m, reply);
      ok = ok && pollOnce(error);
    }
    if (!ok) {
      disconnect();
      {
        std::lock_guard lock(mutex_);
        reading_ = RigReading{false, 0, {}, error};
        outgoing_.clear();  // keyed late is worse than not keyed
      }
      if (!waitFor(kRetryDelay)) return;
      continue;
    }
    if (!waitFor(period_)) return;
  }
}
