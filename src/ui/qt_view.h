#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "model/log_view.h"

struct LanguageTexts;

// The core's view: Qt message boxes over a parent window, the beep and the busy cursor.
// stateChanged() is relayed as a signal that every window listens to.
class QtView : public QObject, public LogView {
  Q_OBJECT
 public:
  explicit QtView(QObject* parent = nullptr) : QObject(parent) {}
  void setParentWindow(QWidget* w) { parent_ = w; }
  // The language file's texts, so that its messages show in their code page.
  void setLanguageTexts(const LanguageTexts* texts) { language_ = texts; }

  void showError(const std::string& text) override;
  void showInfo(const std::string& text) override;
  Answer askYesNoCancel(const std::string& text) override;
  bool askOkCancel(const std::string& text) override;
  void beep() override;
  void setBusy(bool busy) override;
  std::string askSavePath(const std::string& title, const std::string& folder) override;
  // The save dialog behind askSavePath (title, folder; the chosen path or empty). Tests
  // put their own choice here.
  std::function<QString(const QString&, const QString&)> chooseSavePath;
  // The ADIF or Cabrillo log to import, chosen in an open dialog over folder, its title in
  // the interface language; empty when cancelled.
  std::string askLogToImport(const std::string& title, const std::string& folder);
  // The open dialog behind askLogToImport (folder; the chosen path or empty). Tests put
  // their own choice here.
  std::function<QString(const QString&)> chooseLogToImport;
  void stateChanged() override { Q_EMIT changed(); }

 Q_SIGNALS:
  void changed();

 private:
  QString shown(const std::string& text) const;

  friend class BoxesOver;
  QPointer<QWidget> parent_;
  const LanguageTexts* language_ = nullptr;
};

// The view's boxes open over `window` for the scope's lifetime, then over the one before:
// closing a box gives the focus back to the window that asked, not to another one.
class BoxesOver {
 public:
  BoxesOver(QtView& view, QWidget* window) : view_(view), before_(view.parent_) {
    view.parent_ = window;
  }
  ~BoxesOver() { view_.parent_ = before_; }
  BoxesOver(const BoxesOver&) = delete;
  BoxesOver& operator=(const BoxesOver&) = delete;

 private:
  QtView& view_;
  QPointer<QWidget> before_;
};
