#include <gtest/gtest.h>

#include <string>

#include "mail/address_check.h"

namespace {

TEST(AdresseValide, FollowsTheAddressSyntax) {
  const struct Case {
    std::string address;
    bool valid;
  } cases[] = {
      {"f6xxx@example.org", true},
      {"jean.dupont@mail.example.org", true},
      {"a@b.c", true},
      {"F6XXX@EXAMPLE.ORG", true},
      {"a+tag_x!#$%&'*=?^`{|}~@example.org", true},
      {"\xE9t\xE9@example.org", true},                 // codes above 127 are atom characters
      {"", false},
      {"f6xxx", false},
      {"f6xxx@example", false},                        // single-part domain
      {"f6xxx@", false},
      {"@example.org", false},
      {"f6xxx@1example.org", false},                   // domain part led by a digit
      {"f6xxx@example.9org", false},
      {"f6xxx@ex4mple.org9", true},                    // digits after the first letter
      {"f6xxx@my-host.example.org", true},
      {"f6xxx@my--host.example.org", true},            // hyphens may repeat inside
      {"f6xxx@-host.example.org", false},
      {"f6xxx@host-.example.org", false},              // hyphen before a full stop
      {"f6xxx@example.org-", false},                   // ends on a hyphen
      {"f6xxx@example.org.", false},                   // ends on a full stop
      {"f6xxx@example..org", false},
      {"f6xxx@ex_ample.org", false},
      {"f6xxx@\xE9xample.org", false},                 // domain letters are A-Z, a-z only
      {"f6xxx@example.org ", false},
      {" f6xxx@example.org", false},
      {"f6 xxx@example.org", false},
      {".f6xxx@example.org", false},
      {"f6xxx.@example.org", false},
      {"f6..xxx@example.org", false},
      {"f6xxx@@example.org", false},
      {"f6(xxx)@example.org", false},
      {"f6,xxx@example.org", false},
      {"f6[xxx]@example.org", false},
      {"f6\\xxx@example.org", false},
      {"f6\x7Fxxx@example.org", false},
      {"\"jean dupont\"@example.org", true},            // quoted local part with spaces
      {"\"a\\\"b\"@example.org", true},                 // escaped quote inside quotes
      {"\"a\\\rb\"@example.org", true},                 // a backslash escapes even CR
      {"\"a\rb\"@example.org", false},                  // bare CR inside quotes
      {"\"ab\"@example.org", true},
      {"\"\"@example.org", true},
      {"\"ab\".cd@example.org", true},
      {"cd.\"ab\"@example.org", true},
      {"\"ab\"cd@example.org", false},
      {"ab\"cd\"@example.org", false},
      {"\"ab@example.org", false},                      // unclosed quote
      {"\"ab\"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Adresse_valide(c.address), c.valid) << c.address;
}

}  // namespace
