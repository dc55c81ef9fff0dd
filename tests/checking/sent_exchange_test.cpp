/*
 * Tests how a station's sent exchange is found and judged: the members list is read into calls
 * with their exchanges, a consensus is taken over the copies other logs made of one exchange, and
 * each copy is compared part by part with what was sent. Each table of cases runs through one
 * function, so a case can be added as one row.
 */
#include "checking/sent_exchange.h"

#include <gtest/gtest.h>

TEST(SentExchange, MembersListIsReadWithEitherSeparatorAndItsHeaderSkipped) {
  // The header is skipped even though it uses ";" and a later line uses ",". Calls and names come
  // out upper case, the "*" after a club is dropped, and "short;line" gives no member.
  const auto members = read_members(
      "CALL;NAME;CLUB;NUMBER\r\nf5abc;Jean;abc*;12\r\nG3XYZ,JOHN,G QRP,7\r\nshort;line\r\n");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members.at("F5ABC"), (Exchange{"JEAN", "ABC", "12"}));
  EXPECT_EQ(members.at("G3XYZ"), (Exchange{"JOHN", "G QRP", "7"}));
}

constexpr PartFlags kAll{true, true, true};

// Unless a case says otherwise, a copy is uncut and holds all three parts.
CopiedExchange copy(const Exchange& e, bool tail_cut = false, PartFlags held = kAll) {
  return {e, tail_cut, held};
}

// Two of three agree (found, 2 agreeing), and so do three of five. One against one, a single copy,
// two against two and no copy find nothing. copies[kNr] counts every copy, agreeing or not.
TEST(SentExchange, ConsensusNeedsMoreThanHalfOfTheCopiesAndAtLeastTwo) {
  const CopiedExchange a = copy({"JEAN", "ABC", "12"}), b = copy({"JEAN", "ABC", "13"});
  const struct Case {
    std::vector<const CopiedExchange*> copies;
    bool found;
    int agreeing;
  } cases[] = {
      {{&a, &a, &b}, true, 2}, {{&a, &b}, false, 0}, {{&a}, false, 0},
      {{&a, &a, &b, &b}, false, 0}, {{&b, &a, &b, &b, &a}, true, 3}, {{}, false, 0},
  };
  for (const Case& c : cases) {
    SentExchange sent;
    consensus_of(c.copies, sent);
    EXPECT_EQ(sent.known[kNr], c.found) << c.copies.size();
    if (c.found) {
      EXPECT_EQ(sent.agreeing[kNr], c.agreeing);
      EXPECT_EQ(sent.copies[kNr], static_cast<int>(c.copies.size()));
    }
  }
}

// A cut copy agrees with the whole value it starts: "1" agrees with "123". When every copy is cut,
// the cut value stands and cut[kNr] says so. A name-only copy votes on the name alone, so club and
// number stay unknown.
TEST(SentExchange, EachPartIsAgreedByTheCopiesThatHoldItAndCutCopiesAgreeWithWhatTheyStart) {
  const PartFlags name_only{true, false, false};
  // The Cabrillo line's ten columns: RIVER-CW 123 written as RIVER-CW 1, LONGCLUB10 7 as LONGCLUB10.
  const CopiedExchange whole = copy({"PAUL", "RIVER-CW", "123"}), cut = copy({"PAUL", "RIVER-CW", "1"}, true),
                       named = copy({"PAUL", "", ""}, false, name_only),
                       long_whole = copy({"ANNA", "LONGCLUB10", "7"}), long_cut = copy({"ANNA", "LONGCLUB10", ""}, true);
  const struct Case {
    const char* what;
    std::vector<const CopiedExchange*> copies;
    Exchange sent;
    PartFlags known, cut;
  } cases[] = {
      {"cut copies agree with the whole one", {&cut, &cut, &whole}, {"PAUL", "RIVER-CW", "123"}, kAll, {}},
      {"cut copies alone", {&cut, &cut, &cut}, {"PAUL", "RIVER-CW", "1"}, kAll, {false, false, true}},
      {"a name-only log votes on the name alone", {&named, &named, &whole}, {"PAUL", "", ""}, name_only, {}},
      {"the number cut away", {&long_cut, &long_whole}, {"ANNA", "LONGCLUB10", "7"}, kAll, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SentExchange sent;
    EXPECT_TRUE(consensus_of(c.copies, sent));
    EXPECT_EQ(sent.exchange, c.sent);
    EXPECT_EQ(sent.known, c.known);
    EXPECT_EQ(sent.cut, c.cut);
  }
}

TEST(SentExchange, ComparedWithoutAccentsAndOnlyOnThePartsBothSidesHold) {
  // The name keeps ten characters ("JEAN-PIERR"), is trimmed and upper-cased, and the club loses
  // its "*".
  EXPECT_EQ(comparable({" jean-pierre du moulin ", "abc* ", " 12 "}), (Exchange{"JEAN-PIERR", "ABC", "12"}));
  // Accents are dropped, a ligature becomes two letters, and a run of spaces becomes one.
  EXPECT_EQ(comparable({"Ren\xE9  \xC6", " b\xE9ta-cw", ""}), (Exchange{"RENE AE", "BETA-CW", ""}));
  const PartFlags no_nr{true, true, false};
  // An empty sent part is not judged (the first case's empty name). The last case passes because
  // the cut club "G QRP 12" is "G QRP" followed by the start of "123".
  const struct Case {
    CopiedExchange copied;
    SentExchange sent;
    PartFlags wrong;
  } cases[] = {
      {copy({"JEAN", "ABC", "12"}), sent_from_members({"", "ABC", "12"}), {}},
      {copy({"JEAN", "ABC", "13"}), sent_from_members({"", "ABC", "12"}), {false, false, true}},
      {copy({"JEAN", "ABD", "12"}), sent_from_members({"JEAN", "ABC", "12"}), {false, true, false}},
      // A non-member sends no number: one copied is wrong.
      {copy({"JEAN", "NM", "7"}), SentExchange{{"JEAN", "NM", ""}, false, kAll, {}, {2, 2, 2}, {3, 3, 3}},
       {false, false, true}},
      {copy({"JEAN", "NM", ""}), SentExchange{{"JEAN", "NM", ""}, false, kAll, {}, {2, 2, 2}, {3, 3, 3}}, {}},
      // A log without numbers is not judged on them.
      {copy({"JEAN", "ABC", ""}, false, no_nr), sent_from_members({"JEAN", "ABC", "12"}), {}},
      // Cut at the width: right when the start of what was sent, wrong otherwise.
      {copy({"JEAN", "RIVER-CW", "1"}, true), sent_from_members({"JEAN", "RIVER-CW", "123"}), {}},
      {copy({"JEAN", "RIVER-CW", "2"}, true), sent_from_members({"JEAN", "RIVER-CW", "123"}), {false, false, true}},
      {copy({"JEAN", "RIVER-CW", "1"}), sent_from_members({"JEAN", "RIVER-CW", "123"}), {false, false, true}},
      {copy({"JEAN", "G QRP 12", ""}, true), sent_from_members({"JEAN", "G QRP", "123"}), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrong_parts(c.copied, c.sent), c.wrong)
        << exchange_text(c.copied.exchange) << " / " << exchange_text(c.sent.exchange);
  // Empty parts are left out, with no double space.
  EXPECT_EQ(exchange_text({"JEAN", "", "12"}), "JEAN 12");
}
