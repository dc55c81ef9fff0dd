#pragma once
// The median time of a piece of work run a few times, in seconds.
#include <algorithm>
#include <chrono>
#include <vector>

template <typename F>
double median_seconds(int runs, F&& work) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[static_cast<std::size_t>(runs / 2)];
}
