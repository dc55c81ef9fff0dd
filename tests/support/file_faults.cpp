/*
 * Linux-only file-system fault helpers for tests. SmallTmpfs makes a temporary folder and, only
 * when running as root, mounts a tmpfs there capped in bytes and inodes. Otherwise it keeps a
 * reason in why_. The destructor detaches any mount and removes the folder.
 * run_with_file_size_limit forks a child under RLIMIT_FSIZE and returns the child's string through
 * a pipe.
 */
#include "support/file_faults.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

SmallTmpfs::SmallTmpfs(const std::string& size, int inodes) {
  std::string pattern = "/tmp/kova-tmpfs-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so the buffer must be writable.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (::geteuid() != 0) {
    why_ = "mounting a small tmpfs needs root";
    return;
  }
  std::string options = "size=" + size + ",nr_inodes=" + std::to_string(inodes) + ",mode=0755";
  if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallTmpfs::~SmallTmpfs() {
  // MNT_DETACH unmounts even while files are still open. The rmdir then removes the emptied mount
  // point, and for a non-root object the plain folder.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  ::rmdir(path_.c_str());
}

bool SmallTmpfs::makeReadOnly() {
  return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallTmpfs::fillWithFiles(std::size_t bytes_each) {
  std::string chunk(bytes_each, 'x');
  for (int i = 0;; ++i) {
    std::string name = file("filler" + std::to_string(i));
    // O_EXCL with numbered names gives each file a fresh inode. The loop stops at the first failed
    // open, meaning no inode is left, or at a short write, meaning no space is left.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return;
    ssize_t n = ::write(fd, chunk.data(), chunk.size());
    ::close(fd);
    if (n < static_cast<ssize_t>(chunk.size())) return;
  }
}

std::string run_with_file_size_limit(long limit, const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";
  pid_t pid = ::fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing
    rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    // If the limit cannot be set, body never runs and "no limit" is reported.
    std::string report = ::setrlimit(RLIMIT_FSIZE, &rl) == 0 ? body() : "no limit";
    ssize_t n = ::write(pipe_fds[1], report.data(), report.size());
    ::_exit(n == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal has written nothing useful, so its signal number is reported
  // instead.
  if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status));
  return report;
}
