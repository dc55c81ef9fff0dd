/*
 * A dialog that shows the session's contest statistics. The constructor builds the widgets once
 * and sizes the window: the totals and best-rate labels, the chart view, the hour table, the
 * saved-path label and two buttons. showFigures then fills them: every visible text in the
 * interface language, the totals, a new chart and a rebuilt table. showFigures has to be called
 * before the dialog shows any figures. savePicture computes the statistics again and writes the
 * PNG to picturePath, reporting the outcome in the saved label. Hiding the dialog gives activation
 * back to its parent window.
 */
#include "ui/stats_window.h"

#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "logging/score.h"
#include "model/io_error.h"
#include "session/session.h"
#include "model/text_util.h"
#include "stats/contest_stats.h"
#include "stats/picture_path.h"
#include "ui/help_link.h"
#include "ui/qt_text.h"
#include "ui/stats_chart.h"

namespace {

// Column indexes of the hour table, in display order; kColumns is their count and sizes both the
// table and the array of values for each row.
enum Column { DayCol, HourCol, ContactsCol, DupesCol, PointsCol, MultsCol, ScoreCol, kColumns };

// Minutes since midnight become HH:MM after the short date: 1205 gives 1205/60 = 20 and 1205%60 =
// 5, shown as "20:05".
std::string moment_text(const ContactMoment& m) {
  return format_short_date(m.day) + " " + text::pad2(m.minutes / 60) + ":" +
         text::pad2(m.minutes % 60);
}

// A right-aligned cell that can be selected but not edited. A bold cell also gets a light
// blue-grey background, which marks a day-total row.
QTableWidgetItem* cell(const QString& text, bool bold = false) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (bold) {
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    item->setBackground(QColor(230, 236, 245));
  }
  return item;
}

}  // namespace

// Layout from top to bottom: figures, plot, table, buttons. The chart view holds none of our
// charts until showFigures installs one.
StatsWindow::StatsWindow(Session& session, QWidget* parent) : QDialog(parent), s_(session) {
  setObjectName("Form_stats");
  add_help_key(this, s_, "stats");
  auto* column = new QVBoxLayout(this);
  buildFigures(column);
  chart_ = new QChartView(this);
  chart_->setObjectName("Stats_chart");
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setFocusPolicy(Qt::NoFocus);
  chart_->viewport()->setFocusPolicy(Qt::NoFocus);  // a picture: nothing to type or pick
  chart_->setMinimumHeight(280);
  // The stretch factors 3 and 2 share any extra height between the plot and the table in that
  // ratio.
  column->addWidget(chart_, 3);
  // Starts with no rows; showFigures clears and refills it on each call.
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName("Stats_hours");
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table instead of stepping through its cells.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  column->addWidget(table_, 2);
  column->addLayout(buildButtons());
  // Fits a 1366x768 screen with its panel.
  QSize size(1120, 700);
  // With no primary screen the fixed size stays. Otherwise it is bounded by the available area
  // less 20x40: an area of 1366x728 gives 1346x688, so the window becomes 1120x688.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 40));
  resize(size);
}

// The totals, and the best rates of 10 and 60 minutes beside each other.
void StatsWindow::buildFigures(QVBoxLayout* column) {
  // The labels get their texts in showFigures. The totals label is bold and two points larger.
  totals_ = new QLabel(this);
  totals_->setObjectName("Stats_totals");
  QFont big = totals_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 2);
  totals_->setFont(big);
  best10_ = new QLabel(this);
  best10_->setObjectName("Stats_best10");
  best60_ = new QLabel(this);
  best60_->setObjectName("Stats_best60");
  auto* rates = new QHBoxLayout;
  rates->addWidget(best10_);
  rates->addSpacing(30);
  rates->addWidget(best60_);
  rates->addStretch(1);
  column->addWidget(totals_);
  column->addLayout(rates);
}

// Where the picture was saved, then Save the picture and Close.
QLayout* StatsWindow::buildButtons() {
  auto* buttons = new QHBoxLayout;
  saved_ = new QLabel(this);
  saved_->setObjectName("Stats_saved");
  saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  saved_->setFocusPolicy(Qt::NoFocus);  // copied with the mouse, not a stop of the keyboard
  save_ = new QPushButton(this);
  save_->setObjectName("Stats_save");
  // With autoDefault off, a focused button does not become the dialog's default, so Return does
  // not press Save or Close.
  save_->setAutoDefault(false);
  close_ = new QPushButton(this);
  close_->setObjectName("Stats_close");
  close_->setAutoDefault(false);
  buttons->addWidget(saved_, 1);
  buttons->addWidget(save_);
  buttons->addWidget(close_);
  connect(save_, &QPushButton::clicked, this, &StatsWindow::savePicture);
  // Close rejects the dialog, the same way Escape does.
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  return buttons;
}

std::string StatsWindow::picturePath() const { return stats_picture_path(s_.files); }

void StatsWindow::showFigures() {
  // Fetches a text in the interface language, with values substituted where the text takes them.
  auto t = [this](Txt which, const std::vector<std::string>& values = {}) {
    return interfaceText(s_.textes, s_.textes.text(which, values));
  };
  setWindowTitle(t(Txt::StatsTitle) + " - " + toQt(s_.station.indicatif));
  save_->setText(t(Txt::StatsSavePicture));
  close_->setText(t(Txt::StatsClose));
  // What a screen reader calls the table and the plot.
  table_->setAccessibleName(t(Txt::StatsHoursTable));
  chart_->setAccessibleName(t(Txt::StatsContactsPer10));
  // A message from an earlier save is cleared, since the figures shown may have changed since
  // then.
  saved_->clear();

  sum_score(s_);  // the totals from the cells as they stand, as the report reads them
  const ContestStats st = contest_stats(s_);
  totals_->setText(t(Txt::StatsContacts) + " " + QString::number(st.contacts) + "    " +
                   t(Txt::StatsDupes) + " " + QString::number(st.dupes) + "    " +
                   t(Txt::StatsPoints) + " " + QString::number(st.points) + "    " +
                   t(Txt::StatsMultipliers) + " " + QString::number(st.multipliers) + "    " +
                   t(Txt::StatsScore) + " " + QString::number(st.score));
  auto best = [&](Txt which, const BestRate& b) {
    // With no starting moment for a best rate, "-" stands in place of the date and time.
    return t(which, {std::to_string(b.rate), b.start ? moment_text(*b.start) : "-"});
  };
  best10_->setText(best(Txt::StatsBest10, st.best_10min));
  best60_->setText(best(Txt::StatsBest60, st.best_60min));

  // Each call builds a fresh chart. The view takes the new one first, and only then is the old one
  // deleted, so the view never holds a freed chart.
  auto* chart = new QChart;
  fill_stats_chart(*chart, st, StatsPictureText{s_.station.indicatif, s_.textes});
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;

  table_->setHorizontalHeaderLabels({t(Txt::StatsDay), t(Txt::StatsUtcHour),
                                     t(Txt::StatsContacts), t(Txt::StatsDupes),
                                     t(Txt::StatsPoints), t(Txt::StatsNewMultipliers),
                                     t(Txt::StatsScore)});
  // Removes the old rows so that a second call rebuilds the table instead of appending to it.
  table_->setRowCount(0);
  // Appends one row filled from an HourStats; total selects the bold day-total look.
  auto add_row = [&](const QString& day, const QString& hour, const HourStats& h, bool total) {
    const int r = table_->rowCount();
    table_->insertRow(r);
    const QString values[kColumns] = {day,
                                      hour,
                                      QString::number(h.contacts),
                                      QString::number(h.dupes),
                                      QString::number(h.points),
                                      QString::number(h.new_multipliers),
                                      QString::number(h.score)};
    for (int c = 0; c < kColumns; ++c) table_->setItem(r, c, cell(values[c], total));
  };
  // Each date's hours, then the date's total.
  HourStats day_total;
  // The hours are expected to be grouped by date. A total row is added after an hour whose
  // successor has another date, and after the last hour. For example, 5th 20:00, 5th 21:00, 6th
  // 07:00 gives the rows 20:00, 21:00, total of the 5th, 07:00, total of the 6th.
  for (std::size_t i = 0; i < st.hours.size(); ++i) {
    const HourStats& h = st.hours[i];
    const QString date = toQt(format_short_date(h.day));
    add_row(date, QString::fromStdString(text::pad2(h.hour) + ":00"), h, false);
    day_total.contacts += h.contacts;
    day_total.dupes += h.dupes;
    day_total.points = saturating_add(day_total.points, h.points);
    day_total.new_multipliers += h.new_multipliers;
    // The score is copied rather than summed, so the day total shows the last hour's score.
    day_total.score = h.score;
    if (i + 1 == st.hours.size() || st.hours[i + 1].day != h.day) {
      add_row(t(Txt::StatsDayTotal, {format_short_date(h.day)}), {}, day_total, true);
      // Reset so the next date's total starts from zero.
      day_total = HourStats{};
    }
  }
  // Puts the cursor on the first cell and keyboard focus on the table, so the arrow keys scroll it
  // at once.
  table_->setCurrentCell(0, 0);
  table_->setFocus();
}

void StatsWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // The base handling runs first; then a parent window, if any, is activated so it takes the keys
  // again.
  if (QWidget* log = parentWidget()) log->activateWindow();
}

// An empty path means there is no work file, and only a message asking to save the log first is
// shown. The statistics are computed again from the session, not taken from the figures on screen.
// Only IoError is caught; the file name in the messages is shown through shown_name.
void StatsWindow::savePicture() {
  const LanguageTexts& texts = s_.textes;
  const std::string path = picturePath();
  if (path.empty()) {
    saved_->setText(programText(texts, Txt::StatsSaveLogFirst));
    return;
  }
  const std::string shown = text::shown_name(path);
  try {
    save_stats_picture(contest_stats(s_), StatsPictureText{s_.station.indicatif, texts}, path);
    saved_->setText(interfaceText(texts, texts.text(Txt::StatsPictureSaved, {shown})));
  } catch (const IoError& e) {
    saved_->setText(interfaceText(texts, texts.text(Txt::StatsPictureFailed, {shown}) + " (" +
                                                    texts.text(e) + ")"));
  }
}
