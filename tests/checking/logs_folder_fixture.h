#pragma once
// A session scored as the program scores, and a folder "in" where a test lays the logs a
// committee received.
#include <gtest/gtest.h>

#include <filesystem>

#include "logging/scoring_fixture.h"
#include "support/temp_dir.h"

struct LogsFolderTest : ::testing::Test {
  FakeClock clock;
  Session s{clock};
  TempDir dir;
  void SetUp() override {
    load_scoring_references(s);
    std::filesystem::create_directory(dir.file("in"));
  }
};
