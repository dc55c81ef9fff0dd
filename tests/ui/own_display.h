#pragma once
#include <optional>
#include <string>
#include <vector>

#include "support/service_process.h"
#include "support/temp_dir.h"

// An X server of the test's own (Xvfb): it takes a display number no other server holds and
// says it once it takes clients (-displayfd). The constructor returns then, or when that did
// not come within the test's patience; error() then says why. The server ends with the object.
class OwnDisplay {
 public:
  // screen: "1366x768x24"
  explicit OwnDisplay(const std::string& screen);
  // ":<number>" for DISPLAY.
  const std::string& name() const { return name_; }
  // Why there is no display; empty when there is one.
  const std::string& error() const { return error_; }

 private:
  TempDir logs_;
  std::string name_;
  std::string error_;
  ServiceProcess xvfb_;
};

// openbox on a display. The constructor returns once openbox manages the screen (it has named
// itself on the root window, as a window manager does once it has taken the screen over), or
// when that did not come within the test's patience; error() then says why. openbox ends with
// the object.
class WindowManager {
 public:
  explicit WindowManager(const std::string& display);
  const std::string& error() const { return error_; }

 private:
  bool waitUntilManaged(const std::string& display, const std::string& log);

  TempDir logs_;
  std::string error_;
  ServiceProcess openbox_;
};

// A D-Bus session bus of the test's own (dbus-daemon): the constructor returns once it takes
// clients, or when that did not come within the test's patience; error() then says why. The
// services it starts on demand (the accessibility bus) see only this bus. It ends with the
// object.
class PrivateSessionBus {
 public:
  PrivateSessionBus();
  // For DBUS_SESSION_BUS_ADDRESS.
  const std::string& address() const { return address_; }
  const std::string& error() const { return error_; }

 private:
  TempDir logs_;
  std::string address_;
  std::string error_;
  ServiceProcess daemon_;
};

// A desktop of the test's own for a screen reader: a 1366x768 display, openbox on it and a
// session bus. The constructor returns once all three run; error() says which did not.
class ScreenReaderDesktop {
 public:
  ScreenReaderDesktop();
  const std::string& error() const { return error_; }
  // "DISPLAY=..." and "DBUS_SESSION_BUS_ADDRESS=...", for the programs on this desktop.
  std::vector<std::string> environment() const;

 private:
  OwnDisplay display_{"1366x768x24"};
  std::optional<WindowManager> manager_;
  std::optional<PrivateSessionBus> bus_;
  std::string error_;
};
