#pragma once
#include <QAccessible>
#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stats/live_rate.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QLayout;
class QListWidget;
class QMenu;
class QsoGrid;
class QTimer;
class QToolButton;
class WrappingLabel;
class ClubsPanel;
class QsoTableModel;
class RadioKeyer;
class QtView;
class CheckWindow;
class FileOpener;
class EntrySounds;
struct Session;

// The log window: tool bar, status strip, QSO grid, clubs panel and info strip over the
// core's log. It holds no rule of the contest.
class LogWindow : public QMainWindow {
  Q_OBJECT
 public:
  LogWindow(Session& session, QtView& view, QWidget* parent = nullptr);

  QsoGrid* grid() const { return grille_; }
  QsoTableModel* gridModel() const { return model_; }
  QTimer* clock() const { return timer1_; }
  // Shows core state: caption, status texts, banner, clubs, mode buttons, grid layout.
  void refresh();
  void applyGridLayout();
  // Starts the links to the radio and the keyer that the settings name.
  void applyRadioSettings();
  // The keys in the tool tips, named in the language of the toolkit's translations.
  void showKeys();
  // The close sequence ran and the window closed (the program then ends).
  bool closedForGood() const { return closed_; }
  RadioKeyer* radioKeyer() const { return radio_; }
  // The statistics window, made when first opened (nullptr before).
  // The statistics window (ui/stats_window.h) once opened, from the chart plugin.
  QDialog* statsWindow() const { return stats_; }
  // The committee's check of received logs opens its results with this opener.
  void setFileOpener(FileOpener& opener) { opener_ = &opener; }
  CheckWindow* checkWindow() const { return check_; }
  EntrySounds* sounds() const { return sounds_; }
  // Whether a screen reader listens (the sounds are on by default while one does).
  std::function<bool()> screenReaderRunning = [] { return QAccessible::isActive(); };

 Q_SIGNALS:
  void backToStart();
  void closed();
  void mailRequested();
  void aboutRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The panels from the top down (log_window_panels.cpp), each in the central widget.
  QFrame* buildToolBar(QWidget* central);
  QToolButton* addButton(const char* name, const QString& hint, const QIcon& icon,
                         const QString& caption = {});
  void wireToolBar();
  QFrame* buildStatusStrip(QWidget* central);
  QLayout* buildGridAndClubs(QWidget* central);
  void buildGrid();
  QWidget* buildPartialCalls(QWidget* central);
  QFrame* buildInfoStrip(QWidget* central);
  void buildClock();
  // The menus, in the order of the menu bar (log_window_menus.cpp).
  void buildMenus();
  QAction* menuItem(QMenu* menu, const char* name, const QString& text);
  QMenu* buildFileMenu();
  void buildQsoMenu();
  void addSpokenItems(QMenu* qso);
  void buildExportMenu(QMenu* fichier);
  void buildRadioMenu();
  void buildHelpMenu();
  // A menu item with keys that clicks a tool bar button.
  QAction* keyFor(QMenu* menu, const char* button, const QList<QKeySequence>& keys);
  // Names the controls whose captions say nothing to a screen reader.
  void nameControls();
  // A sentence for a screen reader, said about the cell being typed (or the focused control).
  void sayToOperator(const std::string& sentence);
  void saveAs();
  void openFile();
  void importHistory();
  // A log of another program or an export, into a new work file that the window then shows.
  void importLog();
  // The partial-call strip: matches in the core's order, the typed call highlighted.
  void showPartialCalls();
  void fitPartialCalls();
  void quitProgram();
  void byeClicked();
  void helpClicked();
  void radioSettings();
  void showStatistics();
  void showLogCheck();
  // The live rate, and the statistics and import items in the interface language.
  void showRate();
  // The status and rate lines share their strip by their lengths.
  void shareStatusStrip();
  // F1 is help, or the first CW message while a keyer is configured (help is then Shift+F1).
  void placeHelpKey();
  // Runs an action of the window; an error is shown in a box, and the window refreshed.
  void guarded(const std::function<void()>& action);

  Session& s_;
  QtView& view_;
  QsoTableModel* model_ = nullptr;
  QsoGrid* grille_ = nullptr;
  ClubsPanel* clubs_ = nullptr;
  QListWidget* calls_partiels_ = nullptr;
  bool shown_exact_ = false;
  QStringList partial_calls_;  // all the matches; the strip shows those that fit whole
  QLabel* label1_ = nullptr;
  WrappingLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  WrappingLabel* rate_ = nullptr;
  LiveRateLine rate_line_;
  QAction* statistics_action_ = nullptr;
  QAction* import_action_ = nullptr;
  QLabel* statictext1_ = nullptr;
  QLabel* statictext2_ = nullptr;
  QToolButton* mode_direct_ = nullptr;
  QToolButton* mode_differe_ = nullptr;
  QTimer* timer1_ = nullptr;
  RadioKeyer* radio_ = nullptr;
  QDialog* stats_ = nullptr;
  CheckWindow* check_ = nullptr;
  FileOpener* opener_ = nullptr;
  EntrySounds* sounds_ = nullptr;
  QAction* sounds_action_ = nullptr;
  unsigned sounds_played_ = 0;
  bool closed_ = false;
  std::map<std::string, std::string> applied_texts_;
  std::vector<std::pair<QToolButton*, QAction*>> keyed_;
};
