// Contacts logged in real time by an operator in a half-hour time zone, across midnight UTC:
// each contact's day and time are the UTC ones.
#include <gtest/gtest.h>

#include "config/utc_offset.h"
#include "entry_fixture.h"
#include "platform/system_time_zone.h"
#include "shell/log_window_logic.h"
#include "support/scoped_tz.h"

namespace {

using C = QsoTable::Column;

struct UtcDayTest : EntryTest {
  // The local time of a UTC moment on 6 or 7 December, for a zone of that bias.
  static LocalTime local_of_utc(int utc_day, int utc_minutes, int bias) {
    constexpr int kDay = 24 * 60;
    const int local = utc_day * kDay + utc_minutes - bias;  // minutes since 1 December
    return LocalTime{Date{2026, 12, local / kDay}, local % kDay / 60, local % 60, 20};
  }

  // One contact: the clock ticks at that local moment, then the exchange and Enter.
  void contact_at(const LocalTime& local, const std::string& call) {
    clock.time = local;
    Timer1Timer(s, view);
    type(call + " al abc 1");
    enter();
  }
};

TEST_F(UtcDayTest, AWorkDayAcrossMidnightUtcIsLoggedInUtc) {
  for (const char* zone : {"Asia/Kolkata", "America/St_Johns"}) {
    ScopedTz tz(zone);
    const int bias = Decalage_UTC(SystemTimeZone{});
    ASSERT_NE(bias % 60, 0) << zone << " is a half-hour zone";
    s.station.decalage_utc_minutes = bias;
    log({});
    contact_at(local_of_utc(6, 23 * 60 + 58, bias), "dl1aa");
    contact_at(local_of_utc(6, 23 * 60 + 59, bias), "dl1bb");
    contact_at(local_of_utc(7, 1, bias), "dl1cc");
    contact_at(local_of_utc(7, 45, bias), "dl1dd");

    const struct Logged {
      const char* day;
      const char* time;
    } logged[] = {{"06/12/2026", "23:58"}, {"06/12/2026", "23:59"}, {"07/12/2026", "00:01"},
                  {"07/12/2026", "00:45"}};
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(cell(C::Day, r), logged[r - 1].day) << zone << " row " << r;
      EXPECT_EQ(cell(C::Time, r), logged[r - 1].time) << zone << " row " << r;
    }
  }
}

}  // namespace
