#include "config/utc_offset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/system_time_zone.h"
#include "support/scoped_tz.h"

namespace {

class FixedTimeZone : public TimeZone {
 public:
  explicit FixedTimeZone(std::optional<int> bias) : bias_(bias) {}
  std::optional<int> activeBiasMinutes() const override { return bias_; }

 private:
  std::optional<int> bias_;
};

TEST(UtcOffset, TheWholeBiasMinutesIncluded) {
  const struct Case {
    int bias;
    const char* shown;
  } cases[] = {{-60, "-1"}, {0, "0"},    {300, "5"},  {-330, "-5:30"}, {210, "3:30"},
               {-345, "-5:45"}, {-120, "-2"}, {30, "0:30"}, {-30, "-0:30"}, {-780, "-13"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Decalage_UTC(FixedTimeZone(c.bias)), c.bias) << c.bias;
    EXPECT_EQ(utc_offset_text(c.bias), c.shown) << c.bias;
  }
}

TEST(UtcOffset, UnreadableTimeZoneGivesZero) {
  EXPECT_EQ(Decalage_UTC(FixedTimeZone(std::nullopt)), 0);
}

// The system's zone: a zone east of UTC has a negative bias (UTC = local + bias).
TEST(UtcOffset, SystemTimeZoneFollowsTheLocalZone) {
  const struct Case {
    const char* tz;  // fixed rules, so the answer does not depend on the season
    int bias;
  } cases[] = {
      {"XXX+1", 60},  // POSIX signs run west-positive
      {"CET-1", -60}, {"UTC0", 0}, {"EST5", 300}, {"IST-5:30", -330}, {"NST3:30", 210},
  };
  SystemTimeZone zone;
  for (const Case& c : cases) {
    ScopedTz tz(c.tz);
    EXPECT_EQ(zone.activeBiasMinutes(), c.bias) << c.tz;
    EXPECT_EQ(Decalage_UTC(zone), c.bias) << c.tz;
  }
}

}  // namespace
