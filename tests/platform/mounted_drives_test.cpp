/*
 * Tests the mount-table reader and the drive typing built on it. parse_mounts turns mount-table
 * lines into MountEntry records, is_storage_mount filters out the mounts that hold no files, and
 * classify_mount picks a DriveType from the file system type, the read-only flag, the mount point
 * and a sysfs tree. MountedDrives combines them for a table file, listing the usable roots and
 * typing any folder label. FakeSys supplies the sysfs tree, so removable flags come from the
 * test's own files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/mounted_drives.h"
#include "platform/mount_table.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(MountTable, ParsesFieldsDecodesEscapesAndSkipsBrokenLines) {
  // \040 in the mount point is an escaped blank. The one-field line is skipped rather than failing
  // the parse, which leaves two entries.
  auto mounts = parse_mounts(
      "/dev/sdb1 /media/f6abc/My\\040Stick vfat rw,nosuid,relatime 0 0\n"
      "garbage\n"
      "server:/export /mnt/nas nfs4 ro,relatime 0 0\n");
  ASSERT_EQ(mounts.size(), 2u);
  EXPECT_EQ(mounts[0].source, "/dev/sdb1");
  EXPECT_EQ(mounts[0].mount_point, "/media/f6abc/My Stick");
  EXPECT_EQ(mounts[0].fstype, "vfat");
  EXPECT_FALSE(mounts[0].read_only);
  EXPECT_EQ(mounts[1].mount_point, "/mnt/nas");
  EXPECT_TRUE(mounts[1].read_only);
}

// A fake sysfs: disk sda fixed, disk sdb removable, sdb1 a partition of sdb.
struct FakeSys {
  // Root of the fake tree; every sysfs path the classifier reads lies below it, and it lives as
  // long as the FakeSys.
  TempDir root;
  FakeSys() {
    // Each disk gets a removable file holding 0 or 1 and a newline, in the form sysfs uses.
    for (auto [disk, flag] : {std::pair{"sda", "0\n"}, std::pair{"sdb", "1\n"}}) {
      fs::create_directories(root.path() + "/block/" + disk);
      write_file(root.path() + "/block/" + disk + "/removable", flag);
    }
    fs::create_directories(root.path() + "/block/sdb/sdb1");
    fs::create_directories(root.path() + "/block/sda/sda2");
    fs::create_directories(root.path() + "/class/block");
    // class/block links lead to partition folders nested inside their disk's folder, so a
    // partition's disk, and its removable file, can be reached through the link.
    fs::create_directory_symlink("../../block/sdb/sdb1", root.path() + "/class/block/sdb1");
    fs::create_directory_symlink("../../block/sda/sda2", root.path() + "/class/block/sda2");
  }
};

TEST(MountTable, ClassifiesStorageMounts) {
  FakeSys sys;
  const struct Case {
    MountEntry mount;
    bool storage;
    DriveType type;
  } cases[] = {
      {{"/dev/sda2", "/", "ext4", false}, true, DriveType::Fixed},
      {{"/dev/sdb1", "/mnt/stick", "vfat", false}, true, DriveType::Removable},  // sysfs flag
      {{"/dev/sdc1", "/media/f6abc/DISK", "ext4", false}, true, DriveType::Removable},
      {{"/dev/sdc1", "/run/media/f6abc/DISK", "exfat", false}, true, DriveType::Removable},
      {{"/dev/sr0", "/media/f6abc/CD", "iso9660", true}, true, DriveType::CdRom},
      {{"/dev/sda2", "/srv", "ext4", true}, true, DriveType::Unknown},  // read-only
      {{"//nas/share", "/mnt/nas", "cifs", false}, true, DriveType::Remote},
      {{"nas:/export", "/mnt/nfs", "nfs4", false}, true, DriveType::Remote},
      {{"/dev/zram0", "/mnt/ram", "ext2", false}, true, DriveType::RamDisk},
      {{"proc", "/proc", "proc", false}, false, DriveType::Fixed},
      {{"tmpfs", "/run", "tmpfs", false}, false, DriveType::Fixed},
      {{"overlay", "/", "overlay", false}, false, DriveType::Fixed},
      {{"/dev/loop3", "/snap/core/1", "squashfs", true}, false, DriveType::Fixed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_storage_mount(c.mount), c.storage) << c.mount.mount_point;
    // classify_mount runs only for storage mounts, so the Fixed written in the non-storage cases
    // is never compared.
    if (c.storage) {
      EXPECT_EQ(classify_mount(c.mount, sys.root.path()), c.type) << c.mount.mount_point;
    }
  }
}

// The real drive source on a mount table and folders laid out by the test.
TEST(MountedDrives, ListsUsableFoldersAndTypesThem) {
  FakeSys sys;
  TempDir top;
  const std::string t = top.path();
  for (const char* d : {"/disk", "/media/My Stick", "/nas", "/proc", "/cd"})
    fs::create_directories(t + d);
  write_file(t + "/hosts", "a file bound over a file\n");
  // The table mixes storage and non-storage lines, a file bound over a file, a mount point whose
  // folder was never created, and a second /disk line.
  write_file(t + "/mounts", "/dev/sda2 " + t +
                                "/disk ext4 rw 0 0\n"
                                "proc " +
                                t +
                                "/proc proc rw 0 0\n"
                                "/dev/sdb1 " +
                                t +
                                "/media/My\\040Stick vfat rw 0 0\n"
                                "nas:/export " +
                                t +
                                "/nas nfs4 rw 0 0\n"
                                "/dev/sr0 " +
                                t +
                                "/cd iso9660 ro 0 0\n"
                                "/dev/sda2 " +
                                t +
                                "/hosts ext4 rw 0 0\n"
                                "/dev/sda3 " +
                                t +
                                "/unmounted-folder ext4 rw 0 0\n"
                                "/dev/sda2 " +
                                t + "/disk ext4 rw 0 0\n");
  MountedDrives drives(t + "/mounts", sys.root.path());
  // roots() keeps only storage mounts on existing folders and lists each once with a trailing
  // slash, in sorted order. The file /hosts, the missing folder, /proc and the repeated /disk line
  // are left out.
  EXPECT_EQ(drives.roots(), (std::vector<std::string>{t + "/cd/", t + "/disk/",
                                                      t + "/media/My Stick/", t + "/nas/"}));
  // Labels end in a slash and a blank, and type() answers for any of them: /proc is Unknown, while
  // a folder that is not a mount, existing or not, is NoRootDir.
  const struct Case {
    std::string label;
    DriveType type;
  } cases[] = {
      {t + "/disk/ ", DriveType::Fixed},          {t + "/media/My Stick/ ", DriveType::Removable},
      {t + "/nas/ ", DriveType::Remote},          {t + "/cd/ ", DriveType::CdRom},
      {t + "/proc/ ", DriveType::Unknown},        {t + "/unmounted-folder/ ", DriveType::NoRootDir},
      {t + "/elsewhere/ ", DriveType::NoRootDir},
  };
  for (const Case& c : cases) EXPECT_EQ(drives.type(c.label), c.type) << c.label;
}

TEST(MountedDrives, UnreadableMountTableOffersNothing) {
  // With no table to read there are no roots, and even / is typed NoRootDir.
  MountedDrives drives("/nonexistent/mounts", "/nonexistent/sys");
  EXPECT_TRUE(drives.roots().empty());
  EXPECT_EQ(drives.type("/ "), DriveType::NoRootDir);
}

}  // namespace
