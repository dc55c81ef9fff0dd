#pragma once

struct WindowRect;

// The smallest outer size any of the program's windows is given, whatever a settings or
// work file says: below it the controls overlap.
inline constexpr int kMinWindowWidth = 200;
inline constexpr int kMinWindowHeight = 120;

// Where a window opens: its stored outer rectangle (frame included) brought wholly onto the
// usable area of its screen. A size below the window's minimum grows to it, a size larger
// than the screen shrinks to it, and a place partly or wholly off the screen slides back in.
// A missing size (zero or less) takes the minimum.
WindowRect fit_on_screen(const WindowRect& stored, const WindowRect& screen, int min_width,
                         int min_height);
