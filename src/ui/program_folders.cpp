#include "ui/program_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "ui/qt_text.h"

ProgramFolders program_folders_of(const QString& program_folder) {
  ProgramFolders folders(pathFromQt(program_folder));
  folders.program_writable = QFileInfo(program_folder).isWritable() &&
                             !QFileInfo::exists(program_folder + "/" + kPackageMarker);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!data.isEmpty()) folders.user.data = pathFromQt(data + "/" + kUserDataFolder);
  folders.user.documents =
      pathFromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  return folders;
}
