#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

namespace {

// KOVA_TEST_SCREEN="1366x768" runs the window tests on an offscreen screen of that size
// (QT_SCALE_FACTOR scales it as a desktop's setting would); the plugin reads it from a file.
QByteArray offscreen_platform() {
  QByteArray size = qgetenv("KOVA_TEST_SCREEN");
  int x = size.indexOf('x');
  if (x <= 0) return "offscreen";
  QString path = QDir::temp().filePath(QString("kova_screen_%1.json").arg(QString(size)));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return "offscreen";
  f.write("{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true,"
          " \"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " +
          size.left(x) + ", \"height\": " + size.mid(x + 1) +
          ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
  return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace

int main(int argc, char** argv) {
  // KOVA_TEST_PLATFORM="xcb" runs them on a real X server instead (a test starting Xvfb and a
  // window manager sets it).
  QByteArray platform = qgetenv("KOVA_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? offscreen_platform() : platform);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
