#include "config/settings.h"

#include "config/language.h"
#include "model/session.h"

// First cut: defaults only, nothing stored yet.
void Lit_config(Session& s, LogView& view) { Charge_langue(s, view); }
void Ecrit_config(Session& s) { (void)s; }
