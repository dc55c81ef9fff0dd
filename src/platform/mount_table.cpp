/*
 * Turns the text of the kernel's mount table into MountEntry records and judges each one: whether
 * it can hold user files, and what kind of drive backs it. Drive kinds come from the file system
 * type, the device's kernel name, the mount folder and the removable flag under sysfs.
 */
#include "platform/mount_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The kernel writes blanks, tabs, newlines and backslashes of paths as \ooo.
std::string decode_octal(std::string_view field) {
  auto is_oct = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  // A backslash counts as an escape only when three octal digits follow; \040 gives 4*8 = 32, a
  // blank. Any other backslash is copied as it is.
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && is_oct(field[i + 1]) && is_oct(field[i + 2]) &&
        is_oct(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// Items must match exactly, so "ro" is found in "ro,noatime" but not in "errors=remount-ro". Empty
// options give false.
bool has_option(std::string_view options, std::string_view wanted) {
  while (!options.empty()) {
    auto comma = options.find(',');
    if (options.substr(0, comma) == wanted) return true;
    if (comma == std::string_view::npos) break;
    options.remove_prefix(comma + 1);
  }
  return false;
}

bool is_network_fstype(const std::string& t) {
  static const char* const kNetwork[] = {
      "nfs",         "nfs4",      "cifs",   "smb3",       "smbfs",       "ncpfs",          "afs",
      "ceph",        "glusterfs", "lustre", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs", "davfs",
      "fuse.davfs2", "fuse.s3fs"};
  return std::any_of(std::begin(kNetwork), std::end(kNetwork),
                     [&](const char* n) { return t == n; });
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Only the first word of the file is read. A missing file gives an empty string, which never
// equals "1".
std::string read_flag(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string value;
  in >> value;
  return value;
}

// Kernel name of the device behind a /dev path ("sdb1" for /dev/disk/by-label/USB).
std::string device_name(const std::string& source) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(source, ec);
  // When the source is no existing path, such as a share or pseudo name, its own last component is
  // used unresolved.
  return (ec ? std::filesystem::path(source) : real).filename().string();
}

bool removable_flag(const std::string& device, const std::string& sys_root) {
  namespace fs = std::filesystem;
  fs::path whole_disk = fs::path(sys_root) / "block" / device / "removable";
  std::error_code ec;
  if (fs::exists(whole_disk, ec)) return read_flag(whole_disk) == "1";
  // A partition: its folder sits inside the folder of its disk.
  fs::path partition = fs::canonical(fs::path(sys_root) / "class" / "block" / device, ec);
  if (ec) return false;
  // The canonical path of class/block/sdb1 ends in .../sdb/sdb1, so its parent folder names the
  // disk, sdb.
  std::string disk = partition.parent_path().filename().string();
  return read_flag(fs::path(sys_root) / "block" / disk / "removable") == "1";
}

}  // namespace

std::vector<MountEntry> parse_mounts(std::string_view text) {
  std::vector<MountEntry> out;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string source, mount_point, fstype, options;
    // Lines with fewer than three fields are dropped. A missing options field leaves options empty
    // and the entry writable.
    if (!(fields >> source >> mount_point >> fstype)) continue;
    fields >> options;
    out.push_back(MountEntry{decode_octal(source), decode_octal(mount_point), fstype,
                             has_option(options, "ro")});
  }
  return out;
}

bool is_storage_mount(const MountEntry& m) {
  // Network shares are accepted before the /dev/ test, since their source is a server name, not a
  // device.
  if (is_network_fstype(m.fstype)) return true;
  // Read-only images (snaps, live systems) are no place for a work file.
  if (m.fstype == "squashfs" || m.fstype == "erofs") return false;
  return starts_with(m.source, "/dev/");
}

DriveType classify_mount(const MountEntry& m, const std::string& sys_root) {
  if (is_network_fstype(m.fstype)) return m.read_only ? DriveType::Unknown : DriveType::Remote;
  std::string device = device_name(m.source);
  // Optical media are recognised before the read-only test, so a read-only iso9660 mount is still
  // CdRom, while other read-only mounts become Unknown.
  if (m.fstype == "iso9660" || m.fstype == "udf" || starts_with(device, "sr") ||
      starts_with(device, "scd"))
    return DriveType::CdRom;
  if (m.read_only) return DriveType::Unknown;
  if (starts_with(device, "ram") || starts_with(device, "zram")) return DriveType::RamDisk;
  // Mounts under the media folders count as removable even without the sysfs flag.
  if (starts_with(m.mount_point, "/media/") || starts_with(m.mount_point, "/run/media/") ||
      removable_flag(device, sys_root))
    return DriveType::Removable;
  return DriveType::Fixed;
}
