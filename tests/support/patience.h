#pragma once
#include <chrono>
#include <thread>

// How long a test waits for something that comes at once on an idle machine. A loaded
// 2-core machine may hold a process back for seconds; a long bound costs nothing when the
// thing comes, and only a fault makes a test wait it out. Tests wait for a condition within
// this bound, never for a time.
inline constexpr int kPatienceMs = 30000;
inline constexpr std::chrono::milliseconds kPatience{kPatienceMs};

// Asks done() again and again until it holds or the patience has run out; its last answer.
// For tests without an event loop (window tests have QTest::qWaitFor).
template <typename Done>
bool wait_until(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
