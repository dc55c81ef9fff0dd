#pragma once
#include <exception>

#include "model/log_view.h"

// Runs an action of a window; an error that escapes it is shown in an error box and the
// event loop goes on.
template <typename F>
void run_guarded(LogView& view, F&& action) {
  try {
    action();
  } catch (const std::exception& e) {
    view.showError(e.what());
  }
}
