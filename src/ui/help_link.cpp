#include "ui/help_link.h"

#include <QShortcut>
#include <QWidget>

#include "session/session.h"
#include "shell/log_window_logic.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"

HelpWindow* open_help(QWidget* from, const Session& s, const char* section) {
  // One help window for each window it is called from, kept between calls so that it
  // comes back where the operator left it.
  QWidget* owner = from->window();
  auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new HelpWindow(owner);
  const LanguageTexts& t = s.textes;
  help->setWindowTitle(programText(t, Txt::HelpTitle));
  const std::string page = help_file_path(s);
  const std::string shipped = s.station.langue == 1 ? "KOVA160M_FR.html" : "KOVA160M_EN.html";
  help->showSection(pathToQt(page), section,
                    interfaceText(t, t.text(Txt::MsgHelpMissing, {shipped})));
  return help;
}

void add_help_key(QWidget* window, const Session& s, const char* section) {
  auto* key = new QShortcut(QKeySequence::HelpContents, window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window,
                   [window, &s, section] { open_help(window, s, section); });
}
