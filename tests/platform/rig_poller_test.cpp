#include "platform/rig_poller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "session/session.h"
#include "support/local_smtp_server.h"
#include "support/loopback.h"
#include "support/patience.h"
#include "support/radio_services.h"

namespace {

using namespace std::chrono_literals;

// Waits, within the test's patience, until the poller's reading satisfies done.
template <typename Done>
RigReading wait_reading(const RigPoller& poller, Done done) {
  RigReading r;
  wait_until([&] { return done(r = poller.reading()); });
  return r;
}

TEST(RigPoller, ReadsFrequencyAndModeSetThroughRigctld) {
  LocalRigctld rigctld;
  ASSERT_EQ(rigctld.command("F 1832500"), "RPRT 0");
  ASSERT_EQ(rigctld.command("M CW 500"), "RPRT 0");
  RigPoller poller("127.0.0.1", rigctld.port(), 100ms);
  RigReading r = wait_reading(poller, [](const RigReading& r) { return r.connected; });
  EXPECT_TRUE(r.connected);
  EXPECT_EQ(r.hz, 1832500);
  EXPECT_EQ(r.mode, "CW");
  EXPECT_TRUE(r.error.empty());

  // A change on the radio is seen at a later poll.
  ASSERT_EQ(rigctld.command("F 1845300"), "RPRT 0");
  r = wait_reading(poller, [](const RigReading& r) { return r.hz == 1845300; });
  EXPECT_EQ(r.hz, 1845300);
}

TEST(RigPoller, KeysMorseThroughRigctld) {
  LocalRigctld rigctld;
  RigPoller poller("127.0.0.1", rigctld.port(), 100ms);
  poller.sendMorse("CQ TEST");
  // The request and the polls after it are answered: the connection stays good. A reading
  // of a change made after the poll that saw the one before comes from a poll that began
  // after the morse was sent.
  for (long long hz : {1845300LL, 1833700LL}) {
    ASSERT_EQ(rigctld.command("F " + std::to_string(hz)), "RPRT 0");
    RigReading r = wait_reading(poller, [&](const RigReading& r) { return r.hz == hz; });
    EXPECT_EQ(r.hz, hz);
    EXPECT_TRUE(r.connected);
    EXPECT_TRUE(r.error.empty());
  }
}

TEST(RigPoller, DeadServicesLeaveItNotConnectedWithTheReason) {
  SilentListener silent;  // accepts, never answers
  const int closed = free_local_port();
  struct Case {
    int port;
    KeyedText error;
  } cases[] = {{closed, {Txt::MsgLinkRefused, {"127.0.0.1:" + std::to_string(closed)}}},
               {silent.port(), {Txt::MsgLinkNoAnswer, {"rigctld"}}}};
  for (const Case& c : cases) {
    RigPoller poller("127.0.0.1", c.port, 100ms);
    RigReading r = wait_reading(poller, [](const RigReading& r) { return !r.trying; });
    EXPECT_FALSE(r.connected);
    EXPECT_EQ(r.error, c.error) << LanguageTexts{}.text(r.error);
    poller.sendMorse("TEST");  // dropped, never blocks the caller
  }
}

}  // namespace
