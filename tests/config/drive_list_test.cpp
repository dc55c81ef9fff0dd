/*
 * Tests Liste_lecteurs, which fills the backup-drive list in s.start from a DriveSource, along
 * with drive_root_label and backup_folder. FakeDrives stands in for the system. roots() gives its
 * roots in order, and type() looks each one up by its label "root + blank", recording every label
 * it is asked about. The tests check the list items, the labels that were asked, and the type
 * names taken from s.textes.Drive1 to Drive4.
 */
#include "config/drive_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "session/session.h"
#include "session/work_file.h"
#include "ports/drives.h"
#include "support/scripted_view.h"

namespace {

// Drives as a test lays them out: roots in order, each with its type.
class FakeDrives : public DriveSource {
 public:
  // Pairs of root and type. roots() returns them in this order.
  std::vector<std::pair<std::string, DriveType>> drives;
  // This is mutable because type() is const. It lets a test check the exact label format
  // Liste_lecteurs asks with.
  mutable std::vector<std::string> asked;  // root labels given to type()

  std::vector<std::string> roots() const override {
    std::vector<std::string> out;
    for (const auto& d : drives) out.push_back(d.first);
    return out;
  }
  // A label matches only a root followed by one blank. Any other label gives NoRootDir, and the
  // second test shows such drives left out.
  DriveType type(const std::string& label) const override {
    asked.push_back(label);
    for (const auto& d : drives)
      if (d.first + " " == label) return d.second;
    return DriveType::NoRootDir;
  }
};

struct DriveListTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  FakeDrives drives;
};

TEST_F(DriveListTest, CdRomAndFixedDriveBeforeTheLanguageIsApplied) {
  drives.drives = {{"A:/", DriveType::CdRom}, {"C:/", DriveType::Fixed}};
  // The stale entry is dropped, which shows the list is rebuilt and not appended to, with "Nil"
  // kept first.
  s.start.ComboBox_save_items = {"Nil", "stale entry"};
  Liste_lecteurs(s, drives);
  // The type names of the language file are still empty: the C entry is its label.
  EXPECT_EQ(s.start.ComboBox_save_items,
            (std::vector<std::string>{"Nil", "A:/ Inutilisable", "C:/ "}));
  // Each root is asked once, in order, as "root + blank".
  EXPECT_EQ(drives.asked, (std::vector<std::string>{"A:/ ", "C:/ "}));
  EXPECT_EQ(s.start.ComboBox_save_text, "Nil");
}

TEST_F(DriveListTest, EveryTypeGetsItsNameAndMissingDrivesAreLeftOut) {
  s.textes.Drive1 = "Amovible";
  s.textes.Drive2 = "Fixe";
  s.textes.Drive3 = "R\xE9seau";
  s.textes.Drive4 = "RAM";
  // /mnt/gone/ (NoRootDir) has no item below. Unknown is named "Inutilisable", like the CD-ROM in
  // the first test.
  drives.drives = {{"/", DriveType::Fixed},
                   {"/media/usb/", DriveType::Removable},
                   {"/mnt/gone/", DriveType::NoRootDir},
                   {"/mnt/nas/", DriveType::Remote},
                   {"/mnt/odd/", DriveType::Unknown},
                   {"/mnt/ram/", DriveType::RamDisk}};
  Liste_lecteurs(s, drives);
  EXPECT_EQ(
      s.start.ComboBox_save_items,
      (std::vector<std::string>{"Nil", "/ Fixe", "/media/usb/ Amovible", "/mnt/nas/ R\xE9seau",
                                "/mnt/odd/ Inutilisable", "/mnt/ram/ RAM"}));
}

TEST_F(DriveListTest, RootLabelsEndInSlashBlankAndTheBackupCopyFindsTheRoot) {
  // A missing final slash is added before the blank, and "/" is not doubled.
  EXPECT_EQ(drive_root_label("/media/usb"), "/media/usb/ ");
  EXPECT_EQ(drive_root_label("/media/usb/"), "/media/usb/ ");
  EXPECT_EQ(drive_root_label("/"), "/ ");
  s.textes.Drive1 = "Removable";
  drives.drives = {{"/", DriveType::Fixed}, {"/media/My Stick/", DriveType::Removable}};
  Liste_lecteurs(s, drives);
  ASSERT_EQ(s.start.ComboBox_save_items.size(), 3u);
  // The root is found even with a blank inside it: "/media/My Stick/ Removable" gives "/media/My
  // Stick/".
  EXPECT_EQ(backup_folder(s.start.ComboBox_save_items[1]), "/");
  EXPECT_EQ(backup_folder(s.start.ComboBox_save_items[2]), "/media/My Stick/");
}

}  // namespace
