#pragma once
#include <functional>

class QWidget;

// Escape in a window: an open list (a combo box's) closes first, as the innermost thing;
// only with none open does Escape do what the window gives it.
void on_escape(QWidget* window, std::function<void()> action);
