#pragma once
#include <functional>
#include <string>

#include "support/temporaries.h"

// File-system faults for the tests of the safe writes.

// A small tmpfs mounted on a fresh folder for the life of the object, so that a test can
// fill it (no space, no inodes) or make it read-only. Needs root; when the mount is not
// possible, mounted() is false and why() says so (the test then skips).
class SmallTmpfs {
 public:
  SmallTmpfs(const std::string& size, int inodes);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Remounts read-only; false when that fails.
  bool makeReadOnly();
  // Creates files until no space or no inode is left.
  void fillWithFiles(std::size_t bytes_each);

 private:
  std::string path_;
  std::string why_;
  bool mounted_ = false;
};

// Runs body in a forked child whose files cannot grow beyond limit bytes (RLIMIT_FSIZE):
// a write then fails part-way with EFBIG. Returns what body returned, or a text that says
// how the child ended otherwise.
std::string run_with_file_size_limit(long limit, const std::function<std::string()>& body);
