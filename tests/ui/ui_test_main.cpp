#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// KOVA_TEST_SCREEN="1366x768" runs the window tests on an offscreen screen of that size
// (QT_SCALE_FACTOR scales it as a desktop's setting would); the plugin reads it from a file
// of this process's own, which tests run beside it never touch.
QByteArray offscreen_platform(QTemporaryFile& config) {
  QByteArray size = qgetenv("KOVA_TEST_SCREEN");
  int x = size.indexOf('x');
  if (x <= 0) return "offscreen";
  config.setFileTemplate(QDir::temp().filePath("kova_screen_XXXXXX.json"));
  if (!config.open()) return "offscreen";
  config.write("{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true,"
               " \"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " +
               size.left(x) + ", \"height\": " + size.mid(x + 1) +
               ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
  if (!config.flush()) return "offscreen";
  return "offscreen:configfile=" + QFile::encodeName(config.fileName());
}

}  // namespace

int main(int argc, char** argv) {
  // KOVA_TEST_PLATFORM="xcb" runs them on a real X server instead (a test starting Xvfb and a
  // window manager sets it).
  QByteArray platform = qgetenv("KOVA_TEST_PLATFORM");
  QTemporaryFile screen_config;  // read while the application starts, removed at the end
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? offscreen_platform(screen_config) : platform);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
