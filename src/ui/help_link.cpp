#include "ui/help_link.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "shell/log_window_logic.h"
#include "ui/qt_text.h"

void open_help(const Session& s, const char* section) {
  std::string path = help_file_path(s);
  if (path.empty()) return;
  QUrl url = QUrl::fromLocalFile(pathToQt(path));
  url.setFragment(section);
  QDesktopServices::openUrl(url);
}

void add_help_key(QWidget* window, const Session& s, const char* section) {
  auto* key = new QShortcut(QKeySequence::HelpContents, window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window, [&s, section] { open_help(s, section); });
}
