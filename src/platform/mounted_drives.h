#pragma once
#include <string>
#include <vector>

#include "ports/drives.h"

// The mounted file systems of this computer a user could save to: block devices and
// network shares from the mount table, without the kernel's pseudo file systems.
class MountedDrives : public DriveSource {
 public:
  explicit MountedDrives(std::string mounts_path = "/proc/self/mounts",
                         std::string sys_root = "/sys");
  std::vector<std::string> roots() const override;
  DriveType type(const std::string& root_label) const override;

 private:
  std::string mounts_path_;
  std::string sys_root_;
};
