#include "refdata/call_history.h"

#include <gtest/gtest.h>

namespace {

TEST(CallHistory, ReadsTheFieldsTheHeaderNames) {
  const struct Case {
    const char* bytes;
    CallHistory want;
  } cases[] = {
      {"CALL,NAME,CLUB,NUMBER\r\nF5ABC,Pierre,ABC,12\r\n", {{"F5ABC", {"Pierre", "ABC", "12"}}}},
      // Fields in another order, names in small letters, a field the program does not use.
      {"club,Call,QTH,number,name\nABC,f5abc,Paris,12,Pierre\n", {{"F5ABC", {"Pierre", "ABC", "12"}}}},
      // Missing fields stay empty; blanks around values go.
      {"CALL,NAME\r\n F5ABC , Fran\xE7ois \r\n", {{"F5ABC", {"Fran\xE7ois", "", ""}}}},
      // Comments and blank lines; a later line of the same call wins.
      {"# made by hand\r\nCALL,NAME,CLUB,NUMBER\r\n\r\nF5ABC,A,ABC,1\r\nF5ABC,B,ABC,2\r\n",
       {{"F5ABC", {"B", "ABC", "2"}}}},
  };
  for (const Case& c : cases) {
    HistoryRead read = read_history(c.bytes);
    EXPECT_TRUE(read.has_header) << c.bytes;
    EXPECT_EQ(read.stations, c.want) << c.bytes;
  }
}

TEST(CallHistory, CountsLinesWithoutACallAndNeedsAHeader) {
  HistoryRead read = read_history("CALL,NAME\r\nF5ABC,A\r\n12345,B\r\n,C\r\n");
  EXPECT_EQ(read.stations.size(), 1u);
  EXPECT_EQ(read.refused, 2u);
  HistoryRead no_header = read_history("F5ABC,A,ABC,1\r\nF6XYZ,B,ABC,2\r\n");
  EXPECT_FALSE(no_header.has_header);
  EXPECT_TRUE(no_header.stations.empty());
}

TEST(CallHistory, WritesCrLfLinesByCallThatReadBack) {
  CallHistory history{{"G3XYZ", {"John", "G QRP", "7"}},
                      {"F5ABC", {"Dupont, Jean", "ABC", "12"}}};
  const std::string text = history_text(history);
  EXPECT_EQ(text, "CALL,NAME,CLUB,NUMBER\r\nF5ABC,Dupont  Jean,ABC,12\r\nG3XYZ,John,G QRP,7\r\n");
  CallHistory back = read_history(text).stations;
  EXPECT_EQ(back.at("G3XYZ"), history.at("G3XYZ"));
  EXPECT_EQ(back.at("F5ABC").name, "Dupont  Jean");
}

}  // namespace
