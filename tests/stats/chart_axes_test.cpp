/*
 * Checks how count_ticks scales the contacts axis and how hour_labels places date and hour labels
 * over runs of ten-minute slots.
 */
#include "stats/chart_axes.h"

#include <gtest/gtest.h>

namespace {

// With at most eleven ticks (count() ≤ 11), 11 contacts cannot use step 1, which would need 12. So
// the step becomes 2 with top 12. Likewise 51 gives step 10 with top 60, and 0 still gives top 1.
TEST(CountTicksTest, TheContactsAxisCountsInWholeNumbersWithAtMostTenSteps) {
  const struct Case {
    int most;
    int top;
    int step;
  } cases[] = {{0, 1, 1},   {1, 1, 1},   {2, 2, 1},    {3, 3, 1},    {10, 10, 1},
               {11, 12, 2}, {25, 25, 5}, {51, 60, 10}, {150, 160, 20}, {999, 1000, 100}};
  for (const Case& c : cases) {
    const CountTicks t = count_ticks(c.most);
    EXPECT_EQ(t.top, c.top) << c.most;
    EXPECT_EQ(t.step, c.step) << c.most;
    EXPECT_EQ(t.top % t.step, 0) << c.most;
    EXPECT_LE(t.count(), 11) << c.most;
    EXPECT_GE(t.top, c.most) << c.most;
  }
}

// Ten-minute slots from a UTC day and minute on, one after the other.
std::vector<TenMinutes> slots_from(Date day, int minutes, int count) {
  std::vector<TenMinutes> out;
  for (int i = 0; i < count; ++i) {
    TenMinutes slot;
    slot.start = {day, minutes};
    out.push_back(slot);
    minutes += 10;
    // Only the day field advances at midnight, so the callers keep their runs inside one month.
    if (minutes == 24 * 60) {
      minutes = 0;
      day.day += 1;
    }
  }
  return out;
}

TEST(HourLabelsTest, EveryHourAfterADateIsLabelledOnShortNights) {
  // 17:00 to 20:00 on one evening: the date, then each hour.
  std::vector<std::string> texts;
  // 24 slots from 17:00 end at 20:50, which gives four hour marks, the first carrying the date.
  for (const HourLabel& l : hour_labels(slots_from(Date{2026, 12, 5}, 17 * 60, 24)))
    texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"05/12 17h", "18h", "19h", "20h"}));
}

TEST(HourLabelsTest, AGapStartsADateAndLongNightsLabelEveryOtherHour) {
  std::vector<TenMinutes> slots = slots_from(Date{2026, 12, 5}, 22 * 60, 12);  // 22h-23h50
  // After the 5th's slots come slots at 17:00 on the 6th, not after 23:50. The break makes slot 12
  // start a new date label.
  for (const TenMinutes& s : slots_from(Date{2026, 12, 6}, 17 * 60, 6)) slots.push_back(s);
  std::vector<std::pair<std::size_t, std::string>> got;
  for (const HourLabel& l : hour_labels(slots)) got.push_back({l.slot, l.text});
  EXPECT_EQ(got, (std::vector<std::pair<std::size_t, std::string>>{
                     {0, "05/12 22h"}, {6, "23h"}, {12, "06/12 17h"}}));

  // Twenty hours: every other hour, counted on from the date.
  std::vector<std::string> texts;
  // 120 slots cover twenty hours from 04:00, so labels fall on every other hour.
  for (const HourLabel& l : hour_labels(slots_from(Date{2026, 12, 5}, 4 * 60, 120)))
    texts.push_back(l.text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "05/12 04h");
  EXPECT_EQ(texts[1], "06h");
  EXPECT_EQ(texts[2], "08h");
}

}  // namespace
