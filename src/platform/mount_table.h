#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ports/drives.h"

// One line of the kernel's mount table.
struct MountEntry {
  std::string source;       // device, share or pseudo name
  std::string mount_point;  // octal escapes (\040 ...) decoded
  std::string fstype;
  bool read_only = false;
};

// Lines of /proc/self/mounts; malformed lines are skipped.
std::vector<MountEntry> parse_mounts(std::string_view text);
// Whether a user could keep files there: a block device or a network share.
bool is_storage_mount(const MountEntry& m);
// Drive type of a storage mount. sys_root is the sysfs folder ("/sys") holding the
// removable flags of the block devices.
DriveType classify_mount(const MountEntry& m, const std::string& sys_root);
