#pragma once
#include <QDialog>

class QChartView;
class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
struct Session;

// The statistics of the log as it stands: totals, best rates, the plot and the table per
// day and UTC hour; "save the picture" writes NAME_stats.png beside the work file. Opened
// from the log window, closed with Escape.
class StatsWindow : public QDialog {
  Q_OBJECT
 public:
  StatsWindow(Session& session, QWidget* parent = nullptr);
  // Counts the log's totals from its cells and shows the figures again.
  void showFigures();
  // Where the picture goes: the work file's name with "_stats.png"; empty with no work file.
  std::string picturePath() const;

 protected:
  // The log window takes the keys again.
  void hideEvent(QHideEvent* event) override;

 private:
  void buildFigures(QVBoxLayout* column);
  QLayout* buildButtons();
  void savePicture();

  Session& s_;
  QLabel* totals_ = nullptr;
  QLabel* best10_ = nullptr;
  QLabel* best60_ = nullptr;
  QChartView* chart_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* saved_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
};
