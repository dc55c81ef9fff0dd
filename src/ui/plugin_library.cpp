#include "ui/plugin_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <dlfcn.h>

void* plugin_entry(const char* name, const char* entry, QString* error) {
  // Already in the process: linked with the executable, or loaded before.
  if (void* linked = dlsym(RTLD_DEFAULT, entry)) return linked;
  QLibrary library(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("lib%1.so").arg(QLatin1String(name))));
  // Kept loaded to the end: its windows and sounds live on.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  if (QFunctionPointer found = library.resolve(entry))
    return reinterpret_cast<void*>(found);
  if (error) *error = library.errorString();
  return nullptr;
}
