#include "refdata/reference_files.h"

#include "model/session.h"

// First cut: no reference data yet.
bool Charge_references(Session& s, LogView& view) {
  (void)s;
  (void)view;
  return true;
}
