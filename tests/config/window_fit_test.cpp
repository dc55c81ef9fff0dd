/*
 * Checks fit_on_screen, which sizes a stored window rectangle between a minimum (300 by 200 here)
 * and the screen's work area, then shifts it wholly inside that area.
 */
#include <gtest/gtest.h>

#include "config/window_fit.h"
#include "session/session.h"

namespace {

TEST(WindowFitTest, StoredPlaceComesWhollyOntoTheScreen) {
  const WindowRect laptop{0, 0, 1366, 728};  // 1366x768 less a 40 px panel
  const WindowRect right_screen{1920, 0, 1280, 720};
  const struct Case {
    const char* name;
    WindowRect stored, screen, expected;
  } cases[] = {
      {"fits as it is", {100, 50, 800, 600}, laptop, {100, 50, 800, 600}},
      {"taller than the screen", {400, 90, 1000, 900}, laptop, {366, 0, 1000, 728}},
      {"off the right and bottom", {1300, 700, 500, 300}, laptop, {866, 428, 500, 300}},
      {"off the left and top", {-900, -50, 500, 300}, laptop, {0, 0, 500, 300}},
      {"below the minimum", {10, 10, 20, 20}, laptop, {10, 10, 300, 200}},
      {"missing size", {10, 10, 0, -4}, laptop, {10, 10, 300, 200}},
      {"larger both ways", {0, 0, 5000, 5000}, laptop, {0, 0, 1366, 728}},
      {"second screen", {100, 100, 800, 600}, right_screen, {1920, 100, 800, 600}},
      {"second screen, too wide", {2500, 0, 1400, 600}, right_screen, {1920, 0, 1280, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For "off the right and bottom", x 1300 becomes 1366 - 500 = 866 and y 700 becomes 728 - 300
    // = 428, the size unchanged.
    EXPECT_EQ(fit_on_screen(c.stored, c.screen, 300, 200), c.expected);
  }
}

}  // namespace
