#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/start_window_logic.h"

class ClickableLabel;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLayout;
class ElidedLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QtView;
struct Session;
struct StartControls;

// The start window: station data, category, date, e-mail settings, create or load a work
// file, and OK into the log window. A view over Session::start.
class StartWindow : public QWidget {
  Q_OBJECT
 public:
  StartWindow(Session& session, QtView& view, QWidget* parent = nullptr);

  // Shows the core's control texts (without running the change handlers).
  void refresh();
  // The focus on OK when it may be pressed: a work file opened at start is one key away.
  void offerOk();
  // The report of the reference update, in a line of the window: it comes while the
  // operator may be typing, so it takes neither the focus nor a key.
  void showUpdateReport(const QString& report);
  // Asked before the window closes (and the program ends); false keeps it open.
  std::function<bool()> mayClose;
  // Runs before each of the window's actions: what they need and is not loaded yet.
  std::function<void()> beforeAction;
  // The work file the operator picks in a file dialog (or the log to import); empty when
  // cancelled. Tests put their own choice here.
  enum class FileChoice { NewFile, ExistingFile, LogToImport };
  std::function<QString(FileChoice)> choosePath;

 Q_SIGNALS:
  void handOver();  // OK accepted: show the log window
  void exitRequested();
  void activatedFromOutside();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // What the controls need without scrolling: the size the window opens at when the screen
  // has room for it.
  QSize minimumSizeHint() const override;

 private:
  // Grows the window to show its whole content (a welcome-back or update line added) as
  // far as the screen allows, rather than showing a scroll bar.
  void growToContent();
  struct EditField {
    QLineEdit* edit;
    StartEdit which;
  };
  // The panels from the top down (start_window_panels.cpp).
  void buildLayout();
  QVBoxLayout* buildScrollArea();
  std::vector<ClickableLabel*> buildTitleRow(QVBoxLayout* root);
  QGroupBox* buildStationPanel();
  void createStationFields();
  QLineEdit* addEdit(const char* name);
  QGroupBox* buildFilePanel();
  void addFileLines(QFormLayout* file_form);
  void addBackupRow(QFormLayout* file_form);
  QGroupBox* buildMailPanel();
  QLayout* buildButtons();
  void buildInfoLines(QVBoxLayout* root);
  void setReadingOrder(const std::vector<ClickableLabel*>& flags);
  void wireHandlers();
  void wireFields();   // the fields, lists and the date
  void wireButtons();  // the buttons and the flags
  QString askForPath(FileChoice choice);
  void createFile();
  void loadFile();
  void importLog();
  void okClicked();
  template <typename F>
  void guarded(F&& action);

  Session& s_;
  QtView& view_;
  bool refreshing_ = false;
  std::vector<EditField> edits_;
  std::map<std::string, QLabel*> labels_;
  QComboBox* club_ = nullptr;
  QComboBox* classe_ = nullptr;
  QComboBox* dxcc_ = nullptr;
  QComboBox* save_ = nullptr;
  QDateEdit* date_ = nullptr;
  QPushButton* creer_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* ok_ = nullptr;
  QToolButton* charger_ = nullptr;
  QToolButton* importer_ = nullptr;
  ElidedLabel* nomfichier_ = nullptr;
  std::string file_said_;  // the work file last named to a screen reader
  QLabel* bienvenue_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* panel_info_ = nullptr;
  QLabel* mise_a_jour_ = nullptr;
  class QScrollArea* scroll_ = nullptr;
  std::map<std::string, std::string> applied_texts_;
  // What the club, category, country and backup-drive boxes were last filled from.
  std::array<std::vector<std::string>, 4> items_shown_;
};
