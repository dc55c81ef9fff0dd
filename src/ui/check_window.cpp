#include "ui/check_window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <sstream>

#include "checking/committee_run.h"
#include "checking/ranking.h"
#include "session/session.h"
#include "model/text_util.h"
#include "ports/file_opener.h"
#include "ui/language_apply.h"
#include "ui/qt_text.h"

namespace {

QString percent(double rate) { return QString::number(rate, 'f', 1) + " %"; }

}  // namespace

CheckWindow::CheckWindow(const Session& session, FileOpener& opener, QWidget* parent)
    : QDialog(parent), s_(session), opener_(opener) {
  setObjectName("Form_ctrl");
  folder_label_ = new QLabel(this);
  folder_ = new QLineEdit(this);
  folder_->setObjectName("Edit_dossier");
  folder_label_->setBuddy(folder_);
  choose_ = new QPushButton(this);
  choose_->setObjectName("Button_dossier");
  run_ = new QPushButton(this);
  run_->setObjectName("Button_controle");
  run_->setDefault(true);
  progress_ = new QProgressBar(this);
  status_ = new QLabel(this);
  table_ = new QTableWidget(this);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  open_ = new QPushButton(this);
  open_->setObjectName("Button_resultats");
  open_->setEnabled(false);
  close_ = new QPushButton(this);
  close_->setObjectName("Button_fermer");

  auto* folder_row = new QHBoxLayout;
  folder_row->addWidget(folder_label_);
  folder_row->addWidget(folder_, 1);
  folder_row->addWidget(choose_);
  folder_row->addWidget(run_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folder_row);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(900, 560);

  connect(choose_, &QPushButton::clicked, this, &CheckWindow::chooseFolder);
  connect(run_, &QPushButton::clicked, this, &CheckWindow::runCheck);
  connect(open_, &QPushButton::clicked, this, [this] { opener_.openFile(results_folder_); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  applyTexts();
}

std::string CheckWindow::resultsFolder(const std::string& logs_folder) {
  return logs_folder + "/results";
}

void CheckWindow::applyTexts() {
  const LanguageTexts& t = s_.textes;
  apply_program_texts(this, t, "Form_ctrl");
  folder_label_->setText(toQt(t.text(Txt::CheckFolderTitle), t.code_page));
  QStringList headers{toQt(text::trim(t.text(Txt::ResultsCategory, {""})), t.code_page)};
  std::istringstream columns(t.text(Txt::ResultsColumns));
  for (std::string name; std::getline(columns, name, ';');) headers << toQt(name, t.code_page);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setAccessibleName(toQt(t.text(Txt::ResultsTitle), t.code_page));
}

void CheckWindow::chooseFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, toQt(s_.textes.text(Txt::CheckFolderTitle), s_.textes.code_page), folder_->text());
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

void CheckWindow::runCheck() {
  const LanguageTexts& t = s_.textes;
  const std::string folder = QFile::encodeName(folder_->text().trimmed()).toStdString();
  if (folder.empty()) return;
  // A session of its own: the check lays each log in its table.
  Session check(*s_.clock);
  check.refs = s_.refs;
  check.textes = s_.textes;
  check.station.langue = s_.station.langue;
  const std::string out = resultsFolder(folder);
  run_->setEnabled(false);
  open_->setEnabled(false);
  table_->setRowCount(0);
  auto show_progress = [&](RunStep step, int done, int total) {
    // Reading the files and counting the logs, each half of the bar.
    progress_->setRange(0, 2 * total);
    progress_->setValue(step == RunStep::Reading ? done : total + done);
    status_->setText(toQt(t.text(Txt::CheckProgress, {std::to_string(done), std::to_string(total)}),
                          t.code_page));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  try {
    const CommitteeRun run = run_committee_check(folder, out, check, show_progress);
    if (run.no_log) {
      status_->setText(toQt(t.text(Txt::CheckNoLog, {text::from_utf8(folder)}), t.code_page));
    } else {
      results_folder_ = out;
      showRanking(run.results);
      status_->setText(toQt(t.text(Txt::CheckDone, {std::to_string(run.results.logs.size()),
                                                    text::from_utf8(out)}),
                            t.code_page));
      open_->setEnabled(true);
    }
  } catch (const IoError& e) {
    QMessageBox::warning(this, windowTitle(), toQt(t.text(e), t.code_page));
  }
  run_->setEnabled(true);
}

void CheckWindow::showRanking(const CheckResults& r) {
  const std::vector<std::size_t> order = ranking(r);
  table_->setRowCount(static_cast<int>(order.size()));
  char category = 0;
  int rank = 0;
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    const LogCheck& l = r.logs[order[static_cast<std::size_t>(row)]];
    rank = l.category == category ? rank + 1 : 1;
    category = l.category;
    const QStringList cells{QString(QChar(l.category)), QString::number(rank),
                            toQt(l.call), toQt(l.club), QString::number(l.raw.qsos),
                            QString::number(l.checked.valid), QString::number(l.checked.points),
                            QString::number(l.checked.multipliers), QString::number(l.raw.score),
                            QString::number(l.checked.score), percent(error_rate(l))};
    for (int c = 0; c < cells.size(); ++c) table_->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
  table_->resizeColumnsToContents();
}
