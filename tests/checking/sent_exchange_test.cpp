#include "checking/sent_exchange.h"

#include <gtest/gtest.h>

TEST(SentExchange, MembersListIsReadWithEitherSeparatorAndItsHeaderSkipped) {
  const auto members = read_members(
      "CALL;NAME;CLUB;NUMBER\r\nf5abc;Jean;abc*;12\r\nG3XYZ,JOHN,G QRP,7\r\nshort;line\r\n");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members.at("F5ABC"), (Exchange{"JEAN", "ABC", "12"}));
  EXPECT_EQ(members.at("G3XYZ"), (Exchange{"JOHN", "G QRP", "7"}));
}

TEST(SentExchange, ConsensusNeedsMoreThanHalfOfTheCopiesAndAtLeastTwo) {
  const Exchange a{"JEAN", "ABC", "12"}, b{"JEAN", "ABC", "13"};
  const struct Case {
    std::vector<const Exchange*> copies;
    bool found;
    int agreeing;
  } cases[] = {
      {{&a, &a, &b}, true, 2}, {{&a, &b}, false, 0}, {{&a}, false, 0},
      {{&a, &a, &b, &b}, false, 0}, {{&b, &a, &b, &b, &a}, true, 3}, {{}, false, 0},
  };
  for (const Case& c : cases) {
    SentExchange sent;
    EXPECT_EQ(consensus_of(c.copies, sent), c.found) << c.copies.size();
    if (c.found) {
      EXPECT_EQ(sent.agreeing, c.agreeing);
      EXPECT_EQ(sent.copies, static_cast<int>(c.copies.size()));
    }
  }
}

TEST(SentExchange, ComparedAsTheCabrilloLogCarriesThemAndOnlyOnFieldsGiven) {
  EXPECT_EQ(comparable({" jean-pierre du moulin ", "abc* ", " 12 "}), (Exchange{"JEAN-PIERR", "ABC", "12"}));
  const struct Case {
    Exchange copied, sent;
    bool from_members, differs;
  } cases[] = {
      {{"JEAN", "ABC", "12"}, {"", "ABC", "12"}, true, false},
      {{"JEAN", "ABC", "13"}, {"", "ABC", "12"}, true, true},
      {{"JEAN", "ABD", "12"}, {"JEAN", "ABC", "12"}, true, true},
      // A non-member sends no number: one copied is wrong.
      {{"JEAN", "NM", "7"}, {"JEAN", "NM", ""}, false, true},
      {{"JEAN", "NM", ""}, {"JEAN", "NM", ""}, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(differs(c.copied, SentExchange{c.sent, c.from_members, 2, 3}), c.differs)
        << exchange_text(c.copied) << " / " << exchange_text(c.sent);
  EXPECT_EQ(exchange_text({"JEAN", "", "12"}), "JEAN 12");
}
