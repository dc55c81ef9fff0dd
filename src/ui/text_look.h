#pragma once
#include <QColor>

class QWidget;

// Colour, weight and size of a caption, set through its font and palette. A style sheet
// would give the same look, but it brings the style-sheet machinery into the window's
// construction: a tenth of the time before the start window is first painted.
void set_text_look(QWidget* caption, QColor color, bool bold = true, int pixel_size = 0);
