// members.csv as spreadsheets and hands write it: either separator, quotes, a byte-order
// mark, a header line; every line that gives no member is named with its reason.
#include "checking/members_list.h"

#include <gtest/gtest.h>

#include "checking/left_out_text.h"
#include "model/language_texts.h"

namespace {

TEST(MembersList, ReadsWhatSpreadsheetsWriteAndNamesEachLineItCannotRead) {
  const MembersList list = read_members_list(
      "\xEF\xBB\xBF" "call,name,club,number\r\n"          // 1: the header, after the mark
      "F5AAA,JEAN,ABC,12\r\n"                              // 2
      "\"F6BBB\",\"PAUL\",\"ABC\",\"7\"\r\n"               // 3: every field quoted
      "F6CCC,\"PAUL, JR\",\"G QRP\",8\n"                   // 4: a comma inside quotes
      "F6DDD;\"SAY \"\"HI\"\"\";ABC;9\r\n"                 // 5: doubled quotes, ";"
      "\r\n"                                               // 6: blank
      "F6EEE,\"OPEN,ABC,1\r\n"                             // 7: a quote never closed
      "F6FFF,ANNE\r\n"                                     // 8: too few fields
      "NAME,CLUB,X,Y\r\n"                                  // 9: no call
      "f5aaa,JEANNE,ABC,13\r\n"                            // 10: the call again
      "F6GGG,J\xC3\x89R\xC3\x94ME,ABC,14\r\n"              // 11: UTF-8 letters
      "F6HHH,J\xC9R\xD4ME,ABC,15");                        // 12: Windows-1252, no line end
  ASSERT_EQ(list.members.size(), 6u);
  EXPECT_EQ(list.members.at("F5AAA"), (Exchange{"JEAN", "ABC", "12"}));
  EXPECT_EQ(list.members.at("F6BBB"), (Exchange{"PAUL", "ABC", "7"}));
  EXPECT_EQ(list.members.at("F6CCC"), (Exchange{"PAUL, JR", "G QRP", "8"}));
  EXPECT_EQ(list.members.at("F6DDD"), (Exchange{"SAY \"HI\"", "ABC", "9"}));
  EXPECT_EQ(list.members.at("F6GGG"), (Exchange{"J\xC9R\xD4ME", "ABC", "14"}));
  EXPECT_EQ(list.members.at("F6HHH"), (Exchange{"J\xC9R\xD4ME", "ABC", "15"}));

  const LanguageTexts french;
  std::vector<std::string> said;
  for (const RefusedMember& r : list.refused) said.push_back(refused_member_text(french, r));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "members.csv, ligne 7 non lue : guillemet ouvert et jamais ferm\xC3\xA9",
                      "members.csv, ligne 8 non lue : 2 champ(s) au lieu de 4 (indicatif, nom, club, "
                      "num\xC3\xA9ro)",
                      "members.csv, ligne 9 non lue : \xC2\xAB NAME \xC2\xBB n'est pas un indicatif",
                      "members.csv, ligne 10 non lue : F5AAA d\xC3\xA9j\xC3\xA0 lu ligne 2",
                  }));
  EXPECT_EQ(members_read_text(french, 6), "members.csv : 6 membres lus");
}

}  // namespace
