#include "ui/program_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "model/operating_system.h"
#include "ui/qt_text.h"

ProgramFolders program_folders_of(const QString& program_folder) {
  ProgramFolders folders(pathFromQt(program_folder));
  folders.program_writable = QFileInfo(program_folder).isWritable() &&
                             !QFileInfo::exists(program_folder + "/" + kPackageMarker);
  // The settings go where kova160-cli finds them (%APPDATA% on Windows, the roaming profile,
  // where Qt's GenericDataLocation would be AppData\Local): one folder for both programs.
  const std::string data = os::user_data_folder();
  if (!data.empty()) folders.user.data = data + "/" + kUserDataFolder;
  folders.user.documents =
      pathFromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  return folders;
}
