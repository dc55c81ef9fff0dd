#pragma once
#include <exception>

#include "model/io_error.h"
#include "model/log_view.h"
#include "session/session.h"

// Runs an action of a window; an error that escapes it is shown in an error box, a file
// error worded in the interface language of texts, and the event loop goes on.
template <typename F>
void run_guarded(LogView& view, const LanguageTexts& texts, F&& action) {
  try {
    action();
  } catch (const IoError& e) {
    view.showError(texts.text(e));
  } catch (const std::exception& e) {
    view.showError(e.what());
  }
}
