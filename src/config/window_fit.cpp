#include "config/window_fit.h"

#include <algorithm>

#include "session/session.h"

WindowRect fit_on_screen(const WindowRect& stored, const WindowRect& screen, int min_width,
                         int min_height) {
  WindowRect r = stored;
  // The screen wins over the window's minimum: a window larger than its screen cannot be used.
  r.width = std::min(std::max(r.width, min_width), screen.width);
  r.height = std::min(std::max(r.height, min_height), screen.height);
  r.left = std::clamp(r.left, screen.left, screen.left + screen.width - r.width);
  r.top = std::clamp(r.top, screen.top, screen.top + screen.height - r.height);
  return r;
}
