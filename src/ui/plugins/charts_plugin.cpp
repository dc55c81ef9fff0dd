// The chart plugin's entry: the statistics window and picture behind plain functions that
// the program finds by name (ui/plugins/charts_plugin.h).
#include "ui/plugins/charts_plugin.h"

#include <QtGlobal>

#include "ui/stats_chart.h"
#include "ui/stats_window.h"

namespace {

QDialog* make_stats_window(Session& session, QWidget* parent) {
  return new StatsWindow(session, parent);
}

void show_figures(QDialog* window) { static_cast<StatsWindow*>(window)->showFigures(); }

const ChartsPlugin kPlugin{make_stats_window, show_figures, save_stats_picture};

}  // namespace

extern "C" Q_DECL_EXPORT const ChartsPlugin* kova_charts_plugin() { return &kPlugin; }
