#include "logging/score.h"

#include "model/log_model.h"
#include "model/session.h"

// First cut: only the clubs panel follows the log until scoring lands.
void CalculClick(Session& s, LogView& view) {
  (void)view;
  Recalcule_multis(s);
}
