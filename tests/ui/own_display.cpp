#include "own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "support/patience.h"

namespace {

using Clock = std::chrono::steady_clock;

int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}

// The window a window property names, or none.
xcb_window_t window_property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t value = XCB_NONE;
  if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
    value = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
  std::free(r);
  return value;
}

// A window manager that has taken the screen over names its own check window on the root
// window, and the check window names itself (the two together are never stale).
bool managed(xcb_connection_t* c, xcb_window_t root, xcb_atom_t check) {
  const xcb_window_t named = window_property(c, root, check);
  return named != XCB_NONE && window_property(c, named, check) == named;
}

// The line a server started with the write end of the pipe as its descriptor 3 writes there
// once it takes clients; empty when it ended or wrote nothing within the test's patience.
std::string ready_line(int ready[2]) {
  ::close(ready[1]);
  std::string line;
  const auto deadline = Clock::now() + kPatience;
  for (;;) {
    pollfd p{ready[0], POLLIN, 0};
    if (::poll(&p, 1, remaining_ms(deadline)) <= 0) break;
    char c;
    if (::read(ready[0], &c, 1) != 1 || c == '\n') break;  // an end: the server has ended
    line += c;
  }
  ::close(ready[0]);
  return line;
}

}  // namespace

// Xvfb takes the first display number no other server holds, and writes it on descriptor 3
// once it takes clients.
OwnDisplay::OwnDisplay(const std::string& screen) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  const std::string log = logs_.file("xvfb.log");
  try {
    xvfb_.start({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                log, {}, ready[1]);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  const std::string number = ready_line(ready);
  if (!error_.empty()) return;
  if (number.empty())
    error_ = "Xvfb gave no display within the bound: " + read_file(log);
  else
    name_ = ":" + number;
}

WindowManager::WindowManager(const std::string& display) {
  const std::string log = logs_.file("openbox.log");
  try {
    openbox_.start({"/usr/bin/openbox", "--sm-disable"}, log, {"DISPLAY=" + display});
  } catch (const std::exception& e) {
    error_ = e.what();
    return;
  }
  if (!waitUntilManaged(display, log)) openbox_.stop();
}

bool WindowManager::waitUntilManaged(const std::string& display, const std::string& log) {
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(
      xcb_connect(display.c_str(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(c.get())) {
    error_ = "no connection to the display " + display;
    return false;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
  const xcb_atom_t check = atom(c.get(), "_NET_SUPPORTING_WM_CHECK");
  // Told of every change of the root window's properties, the wait needs no polling.
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c.get(), root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c.get());
  const auto deadline = Clock::now() + kPatience;
  while (!managed(c.get(), root, check)) {
    if (!openbox_.running()) {
      error_ = "openbox ended at its start: " + read_file(log);
      return false;
    }
    if (remaining_ms(deadline) == 0) {
      error_ = "openbox did not take the screen over within the bound: " + read_file(log);
      return false;
    }
    // Woken by the next change, or after a moment to see whether openbox has ended (that
    // sends this connection no event).
    pollfd p{xcb_get_file_descriptor(c.get()), POLLIN, 0};
    ::poll(&p, 1, std::min(remaining_ms(deadline), 100));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c.get())) std::free(e);
  }
  return true;
}

PrivateSessionBus::PrivateSessionBus() {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  const std::string log = logs_.file("dbus.log");
  // The accessibility bus that this bus starts puts its socket under XDG_RUNTIME_DIR, or else
  // in the user's home, where that of another test's bus would take its place.
  const std::string runtime = logs_.file("run");
  std::filesystem::create_directories(runtime);
  ::chmod(runtime.c_str(), 0700);
  try {
    daemon_.start({"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                   "--address=unix:dir=" + logs_.path(), "--print-address=3"},
                  log, {"XDG_RUNTIME_DIR=" + runtime}, ready[1]);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  address_ = ready_line(ready);
  if (error_.empty() && address_.empty())
    error_ = "dbus-daemon gave no address within the bound: " + read_file(log);
}

ScreenReaderDesktop::ScreenReaderDesktop() {
  if (!(error_ = display_.error()).empty()) return;
  manager_.emplace(display_.name());
  if (!(error_ = manager_->error()).empty()) return;
  bus_.emplace();
  error_ = bus_->error();
}

std::vector<std::string> ScreenReaderDesktop::environment() const {
  return {"DISPLAY=" + display_.name(), "DBUS_SESSION_BUS_ADDRESS=" + bus_->address()};
}
