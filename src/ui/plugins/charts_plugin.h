#pragma once
// What the chart plugin (libkova_charts.so) offers: the statistics window and the picture of
// the statistics, drawn with Qt Charts, which loads (with OpenGL) only when the statistics
// are first asked for.
#include <string>

class QDialog;
class QWidget;
struct ContestStats;
struct Session;
struct StatsPictureText;

struct ChartsPlugin {
  // The statistics window of the session's log (ui/stats_window.h), owned by parent.
  QDialog* (*stats_window)(Session& session, QWidget* parent);
  // Counts the log again and shows its figures in a window made by stats_window.
  void (*show_figures)(QDialog* stats_window);
  // save_stats_picture (ui/stats_chart.h): throws IoError when the file cannot be written.
  void (*save_picture)(const ContestStats& stats, const StatsPictureText& text,
                       const std::string& path);
};

inline constexpr char kChartsPlugin[] = "kova_charts";
inline constexpr char kChartsPluginEntry[] = "kova_charts_plugin";
extern "C" const ChartsPlugin* kova_charts_plugin();

// The chart plugin, loaded at the first call; throws std::runtime_error naming the library
// and the reason when it cannot be loaded.
const ChartsPlugin& charts_plugin();
