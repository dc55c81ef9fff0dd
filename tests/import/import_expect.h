/*
 * Both helpers compare the i-th expected entry with the i-th entry the reader returns, so order
 * counts as well as content. Each count is asserted first, so a list of the wrong length stops the
 * check before indexing past its end.
 */
#pragma once
// Checks of what a log reader hands back: its contacts and its left-out records, in order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "import/imported_log.h"

namespace import_expect {

struct Contact {
  int line;
  Date day;
  int minutes;
  const char *call, *rst, *name, *club, *nr;
};

inline void contacts(const ImportRead& r, std::initializer_list<Contact> expected) {
  // A refused read stops here, printing its fault as a number and its line, rather than showing up
  // as a count mismatch.
  ASSERT_TRUE(r.ok()) << static_cast<int>(r.error.fault) << " line " << r.error.line;
  ASSERT_EQ(r.log.contacts.size(), expected.size());
  std::size_t i = 0;
  for (const Contact& e : expected) {
    const ImportedContact& c = r.log.contacts[i];
    EXPECT_EQ(c.line, e.line) << i;
    EXPECT_EQ(c.day, e.day) << i;
    EXPECT_EQ(c.minutes, e.minutes) << i;
    EXPECT_EQ(c.call, e.call) << i;
    EXPECT_EQ(c.rst, e.rst) << i;
    EXPECT_EQ(c.name, e.name) << i;
    EXPECT_EQ(c.club, e.club) << i;
    EXPECT_EQ(c.nr, e.nr) << i;
    ++i;
  }
}

inline void left_out(const ImportRead& r, std::initializer_list<std::pair<int, LeftOut>> expected) {
  ASSERT_EQ(r.log.left_out.size(), expected.size());
  std::size_t i = 0;
  for (const auto& [line, why] : expected) {
    EXPECT_EQ(r.log.left_out[i].line, line) << i;
    EXPECT_EQ(r.log.left_out[i].why, why) << i;
    ++i;
  }
}

}  // namespace import_expect
