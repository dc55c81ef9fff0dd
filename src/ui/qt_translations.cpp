/*
 * Keeps at most one translator of Qt's own texts installed, replaced each time follow gets a new
 * locale and removed by the destructor.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::~QtTranslations() {
  if (translator_) QCoreApplication::removeTranslator(translator_);
}

bool QtTranslations::follow(const std::string& locale) {
  if (locale == locale_) return false;
  locale_ = locale;
  if (translator_) {
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
    translator_ = nullptr;
  }
  auto* t = new QTranslator(this);
  // English needs none: the toolkit's texts are English already.
  if (t->load(QString("qtbase_%1").arg(QString::fromStdString(locale)),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(t);
    translator_ = t;
  } else {
    // No translations were found, so none stays installed; the locale is still recorded and true
    // returned.
    delete t;
  }
  return true;
}
