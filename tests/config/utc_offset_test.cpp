#include "config/utc_offset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time_zone.h"

namespace {

class FixedTimeZone : public TimeZone {
 public:
  explicit FixedTimeZone(std::optional<int> bias) : bias_(bias) {}
  std::optional<int> activeBiasMinutes() const override { return bias_; }

 private:
  std::optional<int> bias_;
};

// Runs the body with the process time zone set to a POSIX TZ rule.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ScopedTz() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(UtcOffset, WholeHoursOfTheBiasTruncatedTowardZero) {
  const struct Case {
    int bias;
    int hours;
  } cases[] = {{-60, -1}, {0, 0}, {300, 5}, {-330, -5}, {-120, -2}, {59, 0}, {-59, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(utc_offset_hours(c.bias), c.hours) << c.bias;
    EXPECT_EQ(Decalage_UTC(FixedTimeZone(c.bias)), c.hours) << c.bias;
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
    int hours;
  } cases[] = {
      {"XXX+1", 60, 1},  // POSIX signs run west-positive
      {"CET-1", -60, -1}, {"UTC0", 0, 0}, {"EST5", 300, 5}, {"IST-5:30", -330, -5},
  };
  SystemTimeZone zone;
  for (const Case& c : cases) {
    ScopedTz tz(c.tz);
    EXPECT_EQ(zone.activeBiasMinutes(), c.bias) << c.tz;
    EXPECT_EQ(Decalage_UTC(zone), c.hours) << c.tz;
  }
}

}  // namespace
