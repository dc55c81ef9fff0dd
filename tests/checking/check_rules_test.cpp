#include "checking/check_rules.h"

#include <gtest/gtest.h>

// Empty rule text gives the defaults and refuses nothing: NIL, busted call and busted exchange
// removed, uniques kept, and a tolerance of 3 minutes.
TEST(CheckRules, DefaultsRemoveNilAndBustsAndKeepUniques) {
  std::vector<std::string> refused;
  const CheckRules rules = read_check_rules("", refused);
  EXPECT_EQ(rules, CheckRules{});
  EXPECT_EQ(rules.nil.action, OutcomeCost::Removed);
  EXPECT_EQ(rules.busted_call.action, OutcomeCost::Removed);
  EXPECT_EQ(rules.busted_exchange.action, OutcomeCost::Removed);
  EXPECT_EQ(rules.unique.action, OutcomeCost::Kept);
  EXPECT_EQ(rules.tolerance_minutes, 3);
  EXPECT_TRUE(refused.empty());
}

// Each case lists the expected rules in the order nil, busted call, busted exchange, unique,
// tolerance. Section headers, comment lines, letter case and spaces around the equals sign are
// ignored. retire, garde and penalite read as removed, kept and penalty. Each of the six lines of
// the last case is refused and leaves its default in place: an unknown action, both out-of-range
// tolerances, a penalty without a number, an unknown key and a line without an equals sign.
TEST(CheckRules, EachLineChangesItsRuleAndABadLineKeepsTheDefault) {
  const struct Case {
    const char* text;
    CheckRules expected;
    std::size_t refused;
  } cases[] = {
      {"[Regles]\r\nNIL=penalty 2\r\n", {{OutcomeCost::Penalty, 2}, {}, {}, {OutcomeCost::Kept, 0}, 3}, 0},
      {"unique = removed\nbusted-call=kept\n", {{}, {OutcomeCost::Kept, 0}, {}, {}, 3}, 0},
      {"; comment\nBUSTED-EXCHANGE=penalite 1\nTOLERANCE=5\n",
       {{}, {}, {OutcomeCost::Penalty, 1}, {OutcomeCost::Kept, 0}, 5}, 0},
      {"NIL=retire\nUNIQUE=garde\n", CheckRules{}, 0},
      {"NIL=sometimes\nTOLERANCE=-4\nTOLERANCE=600\nNIL=penalty\nCOLOUR=red\nnothing\n",
       CheckRules{}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> refused;
    EXPECT_EQ(read_check_rules(c.text, refused), c.expected);
    EXPECT_EQ(refused.size(), c.refused);
  }
}
