#pragma once
#include <string>
#include <vector>

// Kinds of drive, numbered as the backup-drive list has always numbered them.
enum class DriveType {
  Unknown = 0,    // type not determined
  NoRootDir = 1,  // no such drive
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

// The drives a backup copy could go to.
class DriveSource {
 public:
  virtual ~DriveSource() = default;
  // Root folders of the drives, in the order they are offered, each ending with "/".
  virtual std::vector<std::string> roots() const = 0;
  // Type of the drive whose root label is given (the root followed by one blank).
  virtual DriveType type(const std::string& root_label) const = 0;
};
