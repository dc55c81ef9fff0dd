#pragma once
#include <filesystem>
#include <string>

#include "model/file_locations.h"
#include "session/session.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

// A program folder in a temporary folder, its Langues folder holding the shipped files.
struct ProgramFolder {
  FakeClock clock;
  Session s{clock};
  ScriptedView view;
  TempDir dir;

  static std::string shipped_languages() { return KOVA_SOURCE_DIR "/data/Langues"; }

  ProgramFolder() {
    set_program_folder(s.files, dir.path());
    std::filesystem::copy(shipped_languages(), s.files.Dossier_langues,
                          std::filesystem::copy_options::recursive);
  }
};
