#pragma once
#include <QColor>

class QWidget;

// Colour, weight and size of a caption, set through its font and palette. A style sheet
// gives the same look but sets up the whole style-sheet machinery while the window is
// built, which the start window would pay before it is first painted.
void set_text_look(QWidget* caption, QColor color, bool bold = true, int pixel_size = 0);
