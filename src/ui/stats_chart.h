#pragma once
#include <QImage>
#include <QSize>
#include <string>

struct ContestStats;
struct LanguageTexts;
class QChart;

// The picture of a contest: contacts per ten minutes as bars over UTC hours, the contest
// dates one after the other, the cumulative score as a line on its own axis, the call and
// the final score in the title. Texts in the interface language.
struct StatsPictureText {
  std::string call;  // Windows-1252, as the core holds it
  const LanguageTexts& texts;  // of the interface language
};

// Fills an empty chart with the plot.
void fill_stats_chart(QChart& chart, const ContestStats& stats, const StatsPictureText& text);

// The size of the saved picture: wide enough for both nights, small enough for a bulletin.
inline constexpr QSize kStatsPictureSize{1200, 675};

// The plot drawn off screen at kStatsPictureSize, no window shown.
QImage stats_picture(const ContestStats& stats, const StatsPictureText& text);

// The picture as PNG, written safely to path (UTF-8 file name); throws IoError when it
// cannot be written.
void save_stats_picture(const ContestStats& stats, const StatsPictureText& text,
                        const std::string& path);
