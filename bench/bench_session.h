#pragma once
// A session loaded with the real reference files of the program folder, own station in F.
#include <stdexcept>
#include <string>

#include "../tests/support/scripted_view.h"
#include "session/session.h"
#include "session/reference_files.h"

inline void load_program_references(Session& s) {
  ScriptedView view;
  s.files.Dossier_programme = std::string(KOVA_PROGRAM_DIR) + "/";
  if (!Charge_references(s, view)) throw std::runtime_error("reference files missing");
  s.station.dxcc = "F";
  s.station.continent = "EU";
}
