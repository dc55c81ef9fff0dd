#include "config/language.h"

#include "model/log_view.h"
#include "model/session.h"

// First cut: the windows keep their built-in French texts until the language files land.
void Charge_langue(Session& s, LogView& view) {
  (void)s;
  view.stateChanged();
}
