#pragma once
#include <gtest/gtest.h>

#include "session/session.h"
#include "support/scripted_view.h"
#include "support/temp_dir.h"

// A session over a fake clock, with a scripted view and a fresh folder for its files.
struct SessionTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  ScriptedView view;
  TempDir dir;
};
