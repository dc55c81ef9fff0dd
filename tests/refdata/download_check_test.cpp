#include "refdata/download_check.h"

#include <gtest/gtest.h>

#include <string>

#include "refdata/reference_limits.h"
#include "support/temp_dir.h"

namespace {

using L = ReferenceList;

// A list of that many bytes made of club lines.
std::string list_of_size(std::size_t size) {
  std::string bytes;
  while (bytes.size() < size) bytes += "CLUB-CW\r\n";
  bytes.resize(size, 'X');
  return bytes;
}

TEST(DownloadCheck, AcceptsListsAndRefusesWhatIsNoList) {
  const std::string too_large = "fichier trop volumineux (plus de 524288 octets)";
  const std::string web_page = "page web au lieu de la liste";
  const struct Case {
    const char* what;
    L list;
    std::string bytes;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {"club list", L::Clubs, "ALPHA-CW\r\nBEACON\r\n", ""},
      {"one club, no line end", L::Clubs, "BEACON", ""},
      {"no-club entry among clubs", L::Clubs, "<NM>\r\nBEACON\r\n", ""},
      {"official stations", L::Officials, "F5KOV\r\nF6KOV\n", ""},
      {"list at the limit", L::Clubs, list_of_size(kMaxDownloadedListBytes), ""},
      {"one byte over", L::Clubs, list_of_size(kMaxDownloadedListBytes + 1), too_large},
      {"NUL bytes", L::Clubs, std::string("ALPHA\0\0\0\r\n", 10), "fichier binaire (octets nuls)"},
      {"html page", L::Clubs, "<!DOCTYPE html>\n<html><body>Login</body></html>\n", web_page},
      {"bare body tag", L::Officials, "F5KOV\r\n<BODY>\r\n", web_page},
      {"closing tag", L::Clubs, "ALPHA\r\n</div>\r\n", web_page},
      {"comment", L::Clubs, "<!-- hotel portal -->\r\nALPHA\r\n", web_page},
      {"xml", L::Officials, "<?xml version=\"1.0\"?><list/>", web_page},
      {"empty", L::Clubs, "", "liste vide"},
      {"blank lines", L::Officials, "\r\n   \r\n\r\n", "liste vide"},
      {"only dashes", L::Clubs, "--\r\n-\r\n", "liste vide"},
  };
  for (const Case& c : cases) EXPECT_EQ(download_refusal(c.list, c.bytes), c.refusal) << c.what;
}

TEST(DownloadCheck, ReadsTheFileOnlyUpToTheLimit) {
  TempDir dir;
  write_file(dir.file("clubs"), "ALPHA-CW\r\n");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, dir.file("clubs")), "");
  EXPECT_EQ(download_refusal_of_file(L::Clubs, "/dev/zero"),
            "fichier trop volumineux (plus de 524288 octets)");
  EXPECT_NE(download_refusal_of_file(L::Clubs, dir.file("missing")).find("I/O error"),
            std::string::npos);
}

}  // namespace
