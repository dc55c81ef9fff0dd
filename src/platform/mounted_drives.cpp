/*
 * Implements DriveSource over the mount table. Each call rereads the table at mounts_path_ and
 * keeps only storage mounts whose mount point is a folder, leaving classification to mount_table.
 * Nothing is cached, so mounts made or removed between calls are seen.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/mounted_drives.h"
#include "platform/mount_table.h"

namespace {

std::vector<MountEntry> read_mount_table(const std::string& path) {
  // A file that cannot be opened yields empty text, and thus no entries.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return parse_mounts(text.str());
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string with_slash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The mount point of a root label: "/media/usb/ " and "/media/usb/" give "/media/usb".
std::string mount_point_of(std::string label) {
  // Only one trailing blank is removed, and slashes are stripped down to a lone "/", so the label
  // "/" stays "/".
  if (!label.empty() && label.back() == ' ') label.pop_back();
  while (label.size() > 1 && label.back() == '/') label.pop_back();
  return label;
}

}  // namespace

MountedDrives::MountedDrives(std::string mounts_path, std::string sys_root)
    : mounts_path_(std::move(mounts_path)), sys_root_(std::move(sys_root)) {}

std::vector<std::string> MountedDrives::roots() const {
  std::vector<std::string> out;
  for (const MountEntry& m : read_mount_table(mounts_path_)) {
    // Files bound over files (containers) are no drives.
    if (!is_storage_mount(m) || !is_folder(m.mount_point)) continue;
    out.push_back(with_slash(m.mount_point));
  }
  // Sorting and then unique drops repeated mount points, as when several mounts are stacked on one
  // folder.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

DriveType MountedDrives::type(const std::string& root_label) const {
  std::string wanted = mount_point_of(root_label);
  std::vector<MountEntry> table = read_mount_table(mounts_path_);
  // The last mount on a folder hides the earlier ones.
  auto it = std::find_if(table.rbegin(), table.rend(),
                         [&](const MountEntry& m) { return m.mount_point == wanted; });
  // A folder absent from the table, or no longer a folder on disk, gives NoRootDir.
  if (it == table.rend() || !is_folder(wanted)) return DriveType::NoRootDir;
  if (!is_storage_mount(*it)) return DriveType::Unknown;
  return classify_mount(*it, sys_root_);
}
