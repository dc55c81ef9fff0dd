/*
 * Builds the committee dialog and drives a CheckRunner child. runCheck copies refs, texts and
 * language into a fresh Session and starts the worker, and showProgress maps each queued step onto
 * the overall bar, status line and per-log list. onFinished re-enables the buttons and reports a
 * cancel, an error, an empty folder or the ranking. Each row's call cell holds its report path,
 * opened by double click or Enter, and closing or rejecting the dialog cancels a running check.
 */
#include "ui/check_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFileDialog>
#include <QGridLayout>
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

#include "checking/ranking.h"
#include "checking/received_logs.h"
#include "checking/ubn_report.h"
#include "model/operating_system.h"
#include "model/text_util.h"
#include "ports/file_opener.h"
#include "session/session.h"
#include "ui/check_progress_list.h"
#include "ui/check_runner.h"
#include "ui/language_apply.h"
#include "ui/qt_text.h"

namespace {

QString percent(double rate) { return QString::number(rate, 'f', 1) + " %"; }

constexpr int kReportRole = Qt::UserRole;  // on a row's call: the path of its report

}  // namespace

CheckWindow::CheckWindow(const Session& session, FileOpener& opener, QWidget* parent)
    : QDialog(parent), s_(session), opener_(opener), runner_(new CheckRunner(this)) {
  setObjectName("Form_ctrl");
  folder_label_ = new QLabel(this);
  folder_ = new QLineEdit(this);
  folder_->setObjectName("Edit_dossier");
  folder_label_->setBuddy(folder_);
  out_label_ = new QLabel(this);
  out_ = new QLineEdit(this);
  out_->setObjectName("Edit_resultats");
  out_label_->setBuddy(out_);
  choose_ = new QPushButton(this);
  choose_->setObjectName("Button_dossier");
  run_ = new QPushButton(this);
  run_->setObjectName("Button_controle");
  // The default button: Enter in a line edit starts a check, which is why eventFilter keeps the
  // table's Enter from reaching the dialog.
  run_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Button_annuler");
  cancel_->setEnabled(false);
  progress_ = new QProgressBar(this);
  status_ = new QLabel(this);
  status_->setObjectName("Label_etat");
  status_->setWordWrap(true);
  steps_ = new CheckProgressList(this);
  table_ = new QTableWidget(this);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  open_ = new QPushButton(this);
  open_->setObjectName("Button_resultats");
  open_->setEnabled(false);
  close_ = new QPushButton(this);
  close_->setObjectName("Button_fermer");

  auto* folders = new QGridLayout;
  folders->addWidget(folder_label_, 0, 0);
  folders->addWidget(folder_, 0, 1);
  folders->addWidget(choose_, 0, 2);
  folders->addWidget(out_label_, 1, 0);
  folders->addWidget(out_, 1, 1);
  auto* run_row = new QHBoxLayout;
  run_row->addWidget(progress_, 1);
  run_row->addWidget(run_);
  run_row->addWidget(cancel_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folders);
  layout->addLayout(run_row);
  layout->addWidget(status_);
  auto* logs = new QHBoxLayout;
  logs->addWidget(steps_);
  logs->addWidget(table_, 1);
  layout->addLayout(logs, 1);
  layout->addLayout(buttons);
  resize(980, 580);

  connect(choose_, &QPushButton::clicked, this, &CheckWindow::chooseFolder);
  connect(run_, &QPushButton::clicked, this, &CheckWindow::runCheck);
  connect(cancel_, &QPushButton::clicked, this, [this] { runner_->cancel(); });
  connect(open_, &QPushButton::clicked, this, [this] { opener_.openFile(results_folder_); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  connect(folder_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Until the user types a results folder, it follows the logs folder: "/data/logs" fills
    // "/data/logs-resultats", and an emptied logs field empties it.
    if (out_typed_) return;
    const std::string logs = pathFromQt(text.trimmed());
    out_->setText(logs.empty() ? QString() : pathToQt(resultsFolder(logs)));
  });
  // textEdited fires on typing only, not on setText, so the automatic fills here and in runCheck
  // never set out_typed_.
  connect(out_, &QLineEdit::textEdited, this, [this] { out_typed_ = true; });
  // A double click on a station, or Enter (which must not reach the dialog's default
  // button and start a check again): its report.
  connect(table_, &QTableWidget::doubleClicked, this, [this](const QModelIndex& at) { openReport(at.row()); });
  table_->installEventFilter(this);
  // Both handlers are called from the runner's queued calls on the window thread, so they may
  // touch widgets directly.
  runner_->onProgress = [this](RunStep step, int done, int total, const std::string& name) {
    showProgress(step, done, total, name);
  };
  runner_->onFinished = [this](const CheckRunner::Outcome& outcome) {
    const LanguageTexts& t = s_.textes;
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    // A cancel is tested before a failure, and the run's no_log and results are read only when
    // neither happened.
    if (outcome.cancelled) {
      status_->setText(programText(t, Txt::CheckCancelled));
    } else if (outcome.failed) {
      status_->clear();
      QMessageBox::warning(this, windowTitle(), interfaceText(t, outcome.error));
    } else if (outcome.run.no_log) {
      status_->setText(interfaceText(t, t.text(Txt::CheckNoLog, {text::shown_name(pathFromQt(folder_->text().trimmed()))})));
    } else {
      // Stored before showRanking, which builds each row's report path from it, and used by the
      // Open button.
      results_folder_ = outcome.out_folder;
      showRanking(outcome.run.results);
      status_->setText(interfaceText(
          t, t.text(Txt::CheckDone, {std::to_string(outcome.run.results.logs.size()),
                                     text::shown_name(results_folder_)})));
      open_->setEnabled(true);
    }
  };
  applyTexts();
}

CheckWindow::~CheckWindow() = default;

std::string CheckWindow::resultsFolder(const std::string& logs_folder) {
  std::string folder = logs_folder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + "-resultats";
}

void CheckWindow::applyTexts() {
  const LanguageTexts& t = s_.textes;
  apply_program_texts(this, t, "Form_ctrl");
  folder_label_->setText(programText(t, Txt::CheckFolderTitle));
  out_label_->setText(programText(t, Txt::CheckResultsFolderTitle));
  // The first column is headed by the category word, taken from ResultsCategory with an empty
  // argument and trimmed; the other headings come from ResultsColumns split at each ';'.
  QStringList headers{interfaceText(t, text::trim(t.text(Txt::ResultsCategory, {""})))};
  std::istringstream columns(t.text(Txt::ResultsColumns));
  for (std::string name; std::getline(columns, name, ';');) headers << interfaceText(t, name);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setAccessibleName(programText(t, Txt::ResultsTitle));
  table_->setAccessibleDescription(programText(t, Txt::CheckOpenReportHint));
  table_->setToolTip(programText(t, Txt::CheckOpenReportHint));
  steps_->setAccessibleName(programText(t, Txt::CheckProgressListName));
}

void CheckWindow::chooseFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, programText(s_.textes, Txt::CheckFolderTitle), folder_->text());
  // An empty answer means the picker was cancelled and the folder stays; setting it fires
  // textChanged, which may refill the results folder.
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

void CheckWindow::runCheck() {
  if (runner_->running()) return;
  const std::string folder = pathFromQt(folder_->text().trimmed());
  if (folder.empty()) return;
  std::string out = pathFromQt(out_->text().trimmed());
  // An emptied results field falls back to the folder beside the logs, written back so the user
  // sees where results go.
  if (out.empty()) {
    out = resultsFolder(folder);
    out_->setText(pathToQt(out));
  }
  // A session of its own: the check lays each log in its table.
  auto check = std::make_unique<Session>(*s_.clock);
  check->refs = s_.refs;
  check->textes = s_.textes;
  // Only refs, texts and the station language are carried over from the window's session.
  check->station.langue = s_.station.langue;
  run_->setEnabled(false);
  open_->setEnabled(false);
  cancel_->setEnabled(true);
  table_->setRowCount(0);
  steps_->clear();
  // A 0-to-0 range shows a busy bar until the first progress call sets the real range.
  progress_->setRange(0, 0);
  progress_->setValue(0);
  status_->clear();
  runner_->start(std::move(check), folder, out);
}

void CheckWindow::showProgress(RunStep step, int done, int total, const std::string& name) {
  // Three passes, each log by log: the files read, the logs counted, then cross-checked.
  const LanguageTexts& t = s_.textes;
  // The step's enum value is used as its pass index: if it is 1, with 40 logs and 10 done the bar
  // stands at 1*40+10 = 50 of 120.
  const int pass = static_cast<int>(step);
  progress_->setRange(0, 3 * total);
  progress_->setValue(pass * total + done);
  const Txt which = step == RunStep::Reading    ? Txt::CheckProgressReading
                    : step == RunStep::Counting ? Txt::CheckProgressCounting
                                                : Txt::CheckProgress;
  const std::string shown =
      step == RunStep::Reading
          ? text::shown_name(os::from_path(os::to_path(name).filename()))
          : name;
  status_->setText(interfaceText(t, t.text(which, {std::to_string(done), std::to_string(total), shown})));
  steps_->showStep(t, step, done, name);
}

void CheckWindow::showRanking(const CheckResults& r) {
  const std::vector<std::size_t> order = ranking(r);
  table_->setRowCount(static_cast<int>(order.size()));
  char category = 0;
  int rank = 0;
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    const LogCheck& l = r.logs[order[static_cast<std::size_t>(row)]];
    // Ranks count up while consecutive rows share a category letter and restart at 1 on a change:
    // categories A, A, B rank 1, 2, 1.
    rank = l.category == category ? rank + 1 : 1;
    category = l.category;
    const QStringList cells{QString(QChar(l.category)), QString::number(rank), toQt(l.call), toQt(l.club),
                            QString::number(l.raw.qsos), QString::number(l.checked.valid),
                            QString::number(l.checked.points), QString::number(l.checked.multipliers),
                            l.claimed_score >= 0 ? QString::number(l.claimed_score) : QString(),
                            QString::number(l.raw.score), QString::number(l.checked.score),
                            percent(error_rate(l))};
    for (int c = 0; c < cells.size(); ++c) table_->setItem(row, c, new QTableWidgetItem(cells[c]));
    const std::string report =
        os::from_path(os::to_path(results_folder_) / kReportsFolderName / ubn_file_name(l.call));
    table_->item(row, 2)->setData(kReportRole, pathToQt(report));
  }
  table_->resizeColumnsToContents();
  if (!order.empty()) table_->setCurrentCell(0, 2);
}

void CheckWindow::openReport(int row) {
  const QTableWidgetItem* call = table_->item(row, 2);
  if (!call) return;
  opener_.openFile(pathFromQt(call->data(kReportRole).toString()));
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true stops Enter from reaching the dialog, whose default Run button would start
    // another check; other keys go on as usual.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      openReport(table_->currentRow());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Nothing is left running behind a closed window, whether closed or dismissed by Escape.
void CheckWindow::closeEvent(QCloseEvent* event) {
  // cancel only sets a flag; the worker stops at its next progress call, and its outcome is still
  // queued back to the window.
  runner_->cancel();
  QDialog::closeEvent(event);
}

void CheckWindow::reject() {
  runner_->cancel();
  QDialog::reject();
}
