/*
 * Tests CwdaemonLink against a plain UDP listener, a local cwdaemon and a port nobody listens on.
 * Sent bytes must arrive unchanged, replies are read through replies(), and failures are reported
 * through error() as a KeyedText.
 */
#include "platform/cwdaemon_link.h"

#include <gtest/gtest.h>

#include "radio/cw_protocol.h"
#include "support/loopback.h"
#include "support/patience.h"
#include "support/radio_services.h"

namespace {

TEST(CwdaemonLink, SendsExactBytes) {
  UdpListener keyer;
  CwdaemonLink link("127.0.0.1", keyer.port());
  const std::string requests[] = {cw_protocol::speed_request(30), "CQ TEST F6XXX",
                                  cw_protocol::stop_request()};
  // Each datagram is checked as soon as it arrives, so both its bytes and its order are tested.
  for (const std::string& bytes : requests) {
    ASSERT_TRUE(link.send(bytes));
    EXPECT_EQ(keyer.next(), bytes);
  }
  EXPECT_TRUE(link.error().empty());
}

TEST(CwdaemonLink, CwdaemonEchoesOnceTheMessageIsKeyed) {
  LocalCwdaemon cwdaemon;
  CwdaemonLink link("127.0.0.1", cwdaemon.port());
  ASSERT_TRUE(link.send(cw_protocol::speed_request(40)));
  ASSERT_TRUE(link.send(cw_protocol::echo_request("F1")));
  ASSERT_TRUE(link.send("TEST"));
  std::vector<std::string> replies;
  // Replies are polled until some arrive. The expected list holds exactly one reply, the echo
  // requested before TEST was keyed.
  wait_until([&] { return !(replies = link.replies()).empty(); });
  EXPECT_EQ(replies, std::vector<std::string>{"hF1"});
}

TEST(CwdaemonLink, RefusedPortIsReported) {
  CwdaemonLink link("127.0.0.1", free_udp_port());
  link.send("TEST");  // the refusal comes back after this datagram
  // The loop reads replies() before each check of error(), so the refusal is taken in while
  // polling.
  wait_until([&] {
    link.replies();
    return !link.error().empty();
  });
  EXPECT_EQ(link.error(), (KeyedText{Txt::MsgKeyerClosed, {}}));
}

TEST(CwdaemonLink, HostThatIsNoAddressIsReported) {
  // A host name instead of a numeric address fails in send() itself, and the error quotes the
  // name.
  CwdaemonLink link("keyer.example", 6789);
  EXPECT_FALSE(link.send("TEST"));
  EXPECT_EQ(link.error(), (KeyedText{Txt::MsgLinkNotAnAddress, {"keyer.example"}}));
}

}  // namespace
