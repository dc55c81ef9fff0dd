#pragma once
#include "model/session_fields.h"
#include "model/typed_letters.h"
#include "refdata/reference_data.h"

class Clock;

// Everything the program holds during one run; passed to the operations explicitly.
struct Session {
  explicit Session(const Clock& c) : clock(&c) {}

  const Clock* clock;
  Station station;
  FileLocations files;
  ReferenceData refs;
  LanguageTexts textes;
  StartControls start;
  Geometry geometry;
  GridLayout grid_layout;
  QsoTable Grille;
  LogFields log;
  LogDisplay display;
  RadioState radio;
  SoundChoice sounds = SoundChoice::WithScreenReader;
  TypedLetters letters;
  // What the passes over the log carry from one run to the next; the work file is
  // written from a const session, hence mutable.
  mutable LogProgress progress;
};
