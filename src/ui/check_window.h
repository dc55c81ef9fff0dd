#pragma once
#include <QDialog>
#include <string>

class FileOpener;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
struct CheckResults;
struct Session;

// The committee's window: the folder of received logs chosen (typed or picked), the check
// run with its progress, then the ranking of every category; the results (results.csv,
// results.html, ubn/) go to the folder's "results" subfolder, which a button opens. The
// check counts with a session of its own, so that the operator's log is never touched.
class CheckWindow : public QDialog {
  Q_OBJECT
 public:
  CheckWindow(const Session& session, FileOpener& opener, QWidget* parent = nullptr);
  // Where the results of a folder go.
  static std::string resultsFolder(const std::string& logs_folder);

 private:
  void chooseFolder();
  void runCheck();
  void showRanking(const CheckResults& results);
  void applyTexts();

  const Session& s_;
  FileOpener& opener_;
  QLabel* folder_label_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* run_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  std::string results_folder_;
};
