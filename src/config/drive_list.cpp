/*
 * Builds the backup drive list: each root from the drive source becomes its root label plus a type
 * name in the current language, and a choice taken from the old list is rewritten to its new
 * entry.
 */
#include "config/drive_list.h"

#include "session/session.h"
#include "ports/drives.h"
#include <algorithm>

std::string drive_root_label(std::string root) {
  // "/media/usb" and "/media/usb/" both give "/media/usb/ "; an empty root gives "/ ".
  if (root.empty() || root.back() != '/') root += '/';
  return root + " ";
}

std::string Type_lecteur(const DriveSource& drives, const LanguageTexts& textes,
                         const std::string& root_label) {
  switch (drives.type(root_label)) {
    case DriveType::Removable:
      return textes.Drive1;
    case DriveType::Fixed:
      return textes.Drive2;
    case DriveType::Remote:
      return textes.Drive3;
    case DriveType::RamDisk:
      return textes.Drive4;
    case DriveType::NoRootDir:
      return "Inexistant";
    case DriveType::Unknown:
    case DriveType::CdRom:
      break;
  }
  return "Inutilisable";
}

void Liste_lecteurs(Session& s, const DriveSource& drives) {
  std::vector<std::string>& items = s.start.ComboBox_save_items;
  const std::vector<std::string> before = items;
  std::string& chosen = s.start.ComboBox_save_text;
  // The old list is copied before it is replaced, so a chosen text that was not one of the old
  // entries is kept as it stands.
  const bool from_list = std::find(before.begin(), before.end(), chosen) != before.end();
  items.assign(1, "Nil");
  for (const std::string& root : drives.roots()) {
    std::string label = drive_root_label(root);
    std::string entry = label + Type_lecteur(drives, s.textes, label);
    // Only "Inexistant" drops an entry; "Inutilisable" drives stay listed.
    if (entry.find("Inexistant") == std::string::npos) items.push_back(entry);
    // A drive chosen from the list stays chosen, its type named in the new language.
    if (from_list && chosen != "Nil" && chosen.rfind(label, 0) == 0) chosen = entry;
  }
}
