// Finds the chart plugin at the first statistics asked for (ui/plugins/charts_plugin.h).
#include <stdexcept>

#include "ui/plugin_library.h"
#include "ui/plugins/charts_plugin.h"

const ChartsPlugin& charts_plugin() {
  static const ChartsPlugin* loaded = nullptr;
  if (!loaded) {
    QString error;
    auto entry = reinterpret_cast<const ChartsPlugin* (*)()>(
        plugin_entry(kChartsPlugin, kChartsPluginEntry, &error));
    if (!entry)
      throw std::runtime_error("lib" + std::string(kChartsPlugin) + ".so: " + error.toStdString());
    loaded = entry();
  }
  return *loaded;
}
