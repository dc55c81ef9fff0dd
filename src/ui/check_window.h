#pragma once
#include <QDialog>
#include <string>

#include "checking/committee_run.h"

class CheckProgressList;
class CheckRunner;
class FileOpener;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
struct CheckResults;
struct Session;

// The committee's window: the folder of received logs chosen (typed or picked) and the
// folder the results go to (beside it, never inside it, unless typed so), the check run on
// a worker thread with its progress log by log and a Cancel, then the ranking of every
// category; Enter or a double click on a station opens its report, a button the results
// folder (results.csv, results.html, ubn/). The check counts with a session of its own, so
// that the operator's log is never touched.
class CheckWindow : public QDialog {
  Q_OBJECT
 public:
  CheckWindow(const Session& session, FileOpener& opener, QWidget* parent = nullptr);
  ~CheckWindow() override;
  // Where the results of a folder go unless another folder is typed: beside it, its name
  // followed by "-resultats".
  static std::string resultsFolder(const std::string& logs_folder);
  // The worker, for tests that hold it at a step.
  CheckRunner& runner() { return *runner_; }
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void chooseFolder();
  void runCheck();
  void showProgress(RunStep step, int done, int total, const std::string& name);
  void showRanking(const CheckResults& results);
  void openReport(int row);
  void applyTexts();

  const Session& s_;
  FileOpener& opener_;
  CheckRunner* runner_ = nullptr;
  QLabel* folder_label_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLabel* out_label_ = nullptr;
  QLineEdit* out_ = nullptr;
  bool out_typed_ = false;  // the results folder was typed: a new logs folder keeps it
  QPushButton* choose_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  CheckProgressList* steps_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  std::string results_folder_;
};
