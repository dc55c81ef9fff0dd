#pragma once
#include <functional>

class QWidget;

// Runs `then` once, from the event loop, as soon as any widget of `window` has been painted
// for the first time: work the window does not need to be seen is left until it is seen.
void after_first_paint(QWidget* window, std::function<void()> then);
