#pragma once
#include <QObject>
#include <QTranslator>
#include <string>

// The toolkit's own texts (Yes/No buttons, file dialogs) in the interface language: Qt's
// translations of the locale are installed, and replaced when the language changes.
class QtTranslations : public QObject {
 public:
  using QObject::QObject;
  ~QtTranslations() override;
  // Installs the translations of the locale ("fr", "hu"...); false when they already were.
  bool follow(const std::string& locale);

 private:
  std::string locale_;
  QTranslator* translator_ = nullptr;
};
