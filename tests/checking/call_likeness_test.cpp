/*
 * Each case pairs a logged call with the real one and says whether one_or_two_off counts it a
 * miscopy. One or two changed characters count: F6ABD, with two changes, is off, while F6XBD, with
 * three, is not. A dropped or added character counts, and so does an appended /P.
 */
#include "checking/call_likeness.h"

#include <gtest/gtest.h>

TEST(CallLikeness, OneOrTwoCharactersOffIsAMiscopiedCall) {
  const struct Case {
    const char* logged;
    const char* call;
    bool off;
  } cases[] = {
      {"F5ABC", "F5ABC", false},  // the same call is no miscopy
      {"F5ABD", "F5ABC", true},   {"F5AB", "F5ABC", true},   {"F5ABCD", "F5ABC", true},
      {"F6ABD", "F5ABC", true},   {"F6XBD", "F5ABC", false}, {"DL1AB", "F5ABC", false},
      {"F5ABC/P", "F5ABC", true}, {"G3XYZ", "F5ABC", false},
  };
  // The streamed calls name the failing case in the output.
  for (const Case& c : cases)
    EXPECT_EQ(one_or_two_off(c.logged, c.call), c.off) << c.logged << " " << c.call;
}
