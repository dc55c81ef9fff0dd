#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "stats/contest_stats.h"

// What the axes of the statistics picture show, worked out apart from the drawing.

// The contacts axis: whole numbers only, from 0 to `top` by `step`, at most 10 steps.
struct CountTicks {
  int top = 1;
  int step = 1;
  int count() const { return top / step + 1; }
};
CountTicks count_ticks(int most);

// The labels under the ten-minute bars: the date with the hour at the first slot of each
// run of hours and at midnight, then the hour every `step` hours (1, 2 or 3 as the hours
// are many), counted on from each date.
struct HourLabel {
  std::size_t slot = 0;  // the ten-minute slot the label stands before
  std::string text;      // "06/12 17h" or "18h"
};
std::vector<HourLabel> hour_labels(const std::vector<TenMinutes>& slots);
