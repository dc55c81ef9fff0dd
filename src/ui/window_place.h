#pragma once

class QWidget;
struct WindowRect;

// Opens a window at its stored outer rectangle (frame included), brought wholly onto the
// screen under that place, and never below the size its layout needs.
void place_window(QWidget& window, const WindowRect& stored);
// The outer rectangle of a window, frame included, as the settings file keeps it. Before the
// window manager has framed it, the frame it will get is estimated from the style.
WindowRect outer_rect(const QWidget& window);
