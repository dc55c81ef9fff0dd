/*
 * Draws the contest statistics as a chart: contacts per ten-minute slot as bars against a left
 * axis, and the running score as a line against a right axis, both over an hour axis.
 * fill_stats_chart builds the chart. stats_picture lays it out in an off-screen scene and renders
 * it to an image of kStatsPictureSize. save_stats_picture encodes that image as PNG in memory and
 * writes it to the path, throwing IoError if encoding fails.
 */
#include "ui/stats_chart.h"

#include <QBarSet>
#include <QBarSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "model/io_error.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "stats/chart_axes.h"
#include "stats/contest_stats.h"
#include "stats/stats_lines.h"
#include "session/session.h"
#include "ui/qt_text.h"

namespace {

// Each axis's labels take the colour of its series, so the left axis reads with the bars and the
// right one with the score line.
const QColor kBars(70, 130, 180);
const QColor kScore(200, 40, 40);

QString text_of(const StatsPictureText& t, Txt which) {
  return programText(t.texts, which);
}

// The hours under the bars. A category axis needs distinct labels: the same hour on another
// date is told apart by trailing blanks, which do not show.
QCategoryAxis* hour_axis(const ContestStats& stats, const StatsPictureText& t) {
  const std::vector<TenMinutes>& slots = stats.ten_minutes;
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(text_of(t, Txt::StatsUtcHour));
  // The contacts the plot leaves out, said under it.
  if (const std::string outside = outside_days_text(t.texts, stats); !outside.empty())
    axis->setTitleText(axis->titleText() + "    -    " + toQt(outside, t.texts.code_page));
  // The nth label gets n trailing blanks, so the third label "14" becomes "14" plus two blanks.
  int labels = 0;
  for (const HourLabel& label : hour_labels(slots))
    axis->append(QString::fromStdString(label.text) + QString(labels++, ' '),
                 static_cast<double>(label.slot) - 0.5);
  // Bar i is centred on i, so 12 slots span -0.5 to 11.5, and the first and last bars are not cut
  // off.
  axis->setRange(-0.5, static_cast<double>(slots.size()) - 0.5);
  return axis;
}

}  // namespace

void fill_stats_chart(QChart& chart, const ContestStats& st, const StatsPictureText& t) {
  // With no animation, the chart is already in its final state when stats_picture renders it once.
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setTitle(toQt(t.call) + "  -  " + text_of(t, Txt::StatsScore) + " " +
                 QString::number(st.score) + "  -  " + text_of(t, Txt::StatsContacts) + " " +
                 QString::number(st.contacts));
  QFont title = chart.titleFont();
  title.setPointSize(14);
  title.setBold(true);
  chart.setTitleFont(title);
  chart.legend()->setAlignment(Qt::AlignBottom);

  auto* bars = new QBarSet(text_of(t, Txt::StatsContactsPer10));
  bars->setColor(kBars);
  bars->setBorderColor(kBars);
  auto* score = new QLineSeries;
  score->setName(text_of(t, Txt::StatsScore));
  score->setPen(QPen(kScore, 2.5));
  // The highest per-slot count sets the top of the contacts axis through count_ticks.
  int most = 0;
  for (std::size_t i = 0; i < st.ten_minutes.size(); ++i) {
    const TenMinutes& slot = st.ten_minutes[i];
    *bars << slot.contacts;
    most = std::max(most, slot.contacts);
    // The score at the end of the ten minutes, at the right edge of their bar.
    score->append(static_cast<double>(i) + 0.5, static_cast<double>(slot.score));
  }
  auto* bar_series = new QBarSeries;
  bar_series->setBarWidth(0.9);
  bar_series->append(bars);
  chart.addSeries(bar_series);
  chart.addSeries(score);

  QCategoryAxis* x = hour_axis(st, t);
  chart.addAxis(x, Qt::AlignBottom);
  bar_series->attachAxis(x);
  score->attachAxis(x);

  auto* contacts_axis = new QValueAxis;
  contacts_axis->setTitleText(text_of(t, Txt::StatsContactsPer10));
  contacts_axis->setLabelFormat("%i");
  const CountTicks ticks = count_ticks(most);
  contacts_axis->setRange(0, ticks.top);
  contacts_axis->setTickCount(ticks.count());
  contacts_axis->setLabelsColor(kBars.darker(130));
  chart.addAxis(contacts_axis, Qt::AlignLeft);
  bar_series->attachAxis(contacts_axis);

  auto* score_axis = new QValueAxis;
  score_axis->setTitleText(text_of(t, Txt::StatsScore));
  score_axis->setLabelFormat("%i");
  // A zero score still gets a range of 0 to 1. Qt's applyNiceNumbers then rounds the range and the
  // tick count.
  score_axis->setRange(0, static_cast<double>(std::max<long long>(st.score, 1)));
  score_axis->applyNiceNumbers();
  score_axis->setLabelsColor(kScore);
  // Only the contacts axis draws grid lines, so two sets of lines do not cross.
  score_axis->setGridLineVisible(false);
  chart.addAxis(score_axis, Qt::AlignRight);
  score->attachAxis(score_axis);
}

QImage stats_picture(const ContestStats& stats, const StatsPictureText& text) {
  QGraphicsScene scene;
  auto* chart = new QChart;  // owned by the scene
  fill_stats_chart(*chart, stats, text);
  scene.addItem(chart);
  const QRectF area(QPointF(0, 0), QSizeF(kStatsPictureSize));
  chart->setGeometry(area);
  scene.setSceneRect(area);
  // The chart lays itself out on posted events.
  QCoreApplication::sendPostedEvents();
  QImage image(kStatsPictureSize, QImage::Format_RGB32);
  // A Format_RGB32 image starts uninitialized, and the chart's background may not cover it all, so
  // it is filled white first.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  scene.render(&painter, area, area);
  return image;
}

void save_stats_picture(const ContestStats& stats, const StatsPictureText& text,
                        const std::string& path) {
  // The PNG is built in memory first, so nothing is written to the path when encoding fails.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!stats_picture(stats, text).save(&buffer, "PNG")) throw IoError("PNG: " + path);
  text_file::write_or_throw(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
