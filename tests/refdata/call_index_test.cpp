/*
 * Checks the substring index of calls. matching returns, in byte order and up to a limit, each
 * distinct call holding the searched text, with an optional filter applied before the limit. Calls
 * are counted, so adds and removes pair up, and a random test compares the index with a plain scan
 * of every call. The master-list loader, which feeds one call per line into the same index, is
 * checked last.
 */
#include "refdata/call_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "refdata/master_list.h"

namespace {

using Calls = std::vector<std::string>;

TEST(CallIndex, FindsTheCallsHoldingTheTextInByteOrder) {
  // Bytes that are not letters, digits or "/" share one symbol in the index.
  const Calls sorted = {"DL1ABC", "F5-AB", "F5.AB", "F5AB", "F5ABC", "F6F5A", "G4F5A", "OK1F5", "W1AW"};
  Calls shuffled = sorted;
  std::reverse(shuffled.begin(), shuffled.end());
  const struct Case {
    const char* part;
    std::size_t limit;
    Calls want;
  } cases[] = {
      {"F5A", 16, {"F5AB", "F5ABC", "F6F5A", "G4F5A"}},
      {"F5", 16, {"F5-AB", "F5.AB", "F5AB", "F5ABC", "F6F5A", "G4F5A", "OK1F5"}},
      {"F5", 2, {"F5-AB", "F5.AB"}},  // the first ones, not any
      {"5-A", 16, {"F5-AB"}},
      {".A", 16, {"F5.AB"}},
      {"ABC", 16, {"DL1ABC", "F5ABC"}},
      {"1ABC", 16, {"DL1ABC"}},
      {"W1AW", 16, {"W1AW"}},
      {"F5X", 16, {}},
      {"F", 16, {}},  // one character is no search
      {"F5ABCD", 16, {}},
  };
  // The same cases run on calls added in sorted and in reversed order, so the output order cannot
  // come from the order of insertion.
  for (const Calls* order : {&sorted, static_cast<const Calls*>(&shuffled)}) {
    CallIndex index;
    for (const std::string& call : *order) index.add(call);
    for (const Case& c : cases)
      EXPECT_EQ(index.matching(c.part, c.limit), c.want)
          << c.part << (order == &sorted ? " sorted" : " shuffled");
  }
}

// The index keeps a count per call: two adds need two removes, a remove at zero changes nothing,
// size counts only calls above zero, and a call added again after reaching zero is returned once.
TEST(CallIndex, CountsEachCallAndForgetsItAtZero) {
  CallIndex index;
  index.add("F5ABC");
  index.add("F5ABC");
  index.add("F5ABD");
  index.remove("F5ABC");
  EXPECT_EQ(index.count("F5ABC"), 1);
  EXPECT_EQ(index.matching("ABC", 16), Calls{"F5ABC"});
  index.remove("F5ABC");
  index.remove("F5ABC");  // once too often: stays at zero
  EXPECT_EQ(index.count("F5ABC"), 0);
  EXPECT_EQ(index.size(), 1u);
  EXPECT_EQ(index.matching("F5AB", 16), Calls{"F5ABD"});
  index.add("F5ABC");  // back again, found once
  EXPECT_EQ(index.matching("F5AB", 16), (Calls{"F5ABC", "F5ABD"}));
}

TEST(CallIndex, KeepFilterLeavesCallsOutBeforeTheLimit) {
  CallIndex index;
  for (const char* call : {"F5AA", "F5AB", "F5AC", "F5AD"}) index.add(call);
  auto not_ab = [](const std::string& call) { return call != "F5AB"; };
  // F5AB fails the filter and is skipped without using up a place, so F5AC fills the second of the
  // two.
  EXPECT_EQ(index.matching("F5A", 2, not_ab), (Calls{"F5AA", "F5AC"}));
}

// Random calls and texts: the index finds exactly what reading every call finds.
TEST(CallIndex, AgreesWithReadingEveryCall) {
  std::mt19937 rng(160);
  const std::string chars = "AF5K1/";
  Calls calls;
  CallIndex index;
  for (int i = 0; i < 3000; ++i) {
    std::string call;
    for (std::size_t n = 3 + rng() % 6; n > 0; --n) call += chars[rng() % chars.size()];
    calls.push_back(call);
    index.add(call);
  }
  // Random calls repeat while the index returns each once, so the plain list is sorted and made
  // unique before it serves as the expected answer.
  std::sort(calls.begin(), calls.end());
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  for (int i = 0; i < 300; ++i) {
    std::string part;
    for (std::size_t n = 2 + rng() % 4; n > 0; --n) part += chars[rng() % chars.size()];
    Calls want;
    for (const std::string& call : calls)
      if (call.find(part) != std::string::npos) want.push_back(call);
    if (want.size() > 50) want.resize(50);
    EXPECT_EQ(index.matching(part, 50), want) << part;
  }
}

TEST(MasterList, TakesOneCallALineAndCountsTheRest) {
  CallIndex index;
  // Of the eight lines, the comment lines and the empty line are skipped without being counted.
  // The lower-case call is raised, the trailing blank is cut, and the last line needs no break. K1
  // and the line with control bytes are refused, giving 3 calls and 2 refused.
  MasterRead read = Charge_master(index, "#\r\n# Release\r\nf5abc\r\nDL1XX \nK1\r\n\x01\x02garbage\r\n\r\nW1AW/P");
  EXPECT_EQ(read.calls, 3u);
  EXPECT_EQ(read.refused, 2u);
  EXPECT_EQ(index.count("K1"), 0);
  EXPECT_EQ(index.matching("5AB", 16), Calls{"F5ABC"});
  EXPECT_EQ(index.count("W1AW/P"), 1);
}

}  // namespace
