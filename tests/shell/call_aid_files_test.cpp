/*
 * Tests the loading of MASTER.SCP and KOVA_HISTORIQUE.TXT from the program folder into
 * s.refs.aides. It also tests the import that merges the contacts of work files into that history
 * and writes it back. The fixture's work_file helper builds a throwaway Session, fills its table
 * and saves work_file_text into dir, so the imports read real work files.
 */
#include "shell/call_aid_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "model/file_locations.h"
#include "model/text_file.h"
#include "session/work_file.h"
#include "support/session_test.h"

namespace {

using C = QsoTable::Column;

struct CallAidFiles : SessionTest {
  void SetUp() override { set_program_folder(s.files, dir.path()); }
  // A work file of a contest on date whose log holds the contacts {call, name, club, nr}.
  std::string work_file(const std::string& name, const std::string& date,
                        const std::vector<std::array<std::string, 4>>& contacts) {
    // The table gets contacts + 2 rows: contacts fill rows 1 onward, and the last row stays empty.
    FakeClock c;
    Session w{c};
    w.log.Date_jour1 = date;
    QsoTable& g = w.Grille;
    g.setRowCount(static_cast<int>(contacts.size()) + 2);
    g.writeHeaders();
    for (std::size_t i = 0; i < contacts.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      g.setCell(C::Day, r, date);
      g.setCell(C::Call, r, contacts[i][0]);
      g.setCell(C::Name, r, contacts[i][1]);
      g.setCell(C::Club, r, contacts[i][2]);
      g.setCell(C::ClubNr, r, contacts[i][3]);
    }
    const std::string path = dir.file(name);
    text_file::write_or_throw(path, work_file_text(w));
    return path;
  }
};

// Each file that is there but cannot serve gives one message and is left out; an absent
// one gives none. The other file still loads.
TEST_F(CallAidFiles, BadFilesGiveOneMessageAndNeverStopTheProgram) {
  // 9u << 20 is 9 MiB of 'A', that is 9 437 184 bytes.
  const std::string oversized(9u << 20, 'A');
  const struct Case {
    const char* name;
    std::string master, history;  // "-": no file
    std::size_t messages, master_calls, history_stations;
  } cases[] = {
      {"absent", "-", "-", 0, 0, 0},
      {"good", "#\r\nF5ABC\r\nDL1XX\r\n", "CALL,NAME,CLUB,NUMBER\r\nF5ABC,PIERRE,ABC,12\r\n", 0, 2, 1},
      {"empty", "", " \r\n", 2, 0, 0},
      {"oversized", oversized, oversized, 2, 0, 0},
      {"garbage", std::string("\x7F" "ELF\x01\x02\x03\r\n\xFF\xFE", 10), "\x89PNG\r\n\x1A\n\x00\x01", 2, 0, 0},
      {"no header", "F5ABC\r\n", "F5ABC,PIERRE,ABC,12\r\n", 1, 1, 0},
      {"mostly garbage", "F5ABC\r\n??\r\n!!\r\n", "CALL\r\nF5ABC\r\n1\r\n2\r\n", 2, 0, 0},
  };
  for (const Case& c : cases) {
    // Both files are removed before each case so one case's files are never read by the next;
    // std::remove on an absent file only returns an error code.
    std::remove(dir.file("MASTER.SCP").c_str());
    std::remove(dir.file("KOVA_HISTORIQUE.TXT").c_str());
    if (c.master != "-") write_file(dir.file("MASTER.SCP"), c.master);
    if (c.history != "-") write_file(dir.file("KOVA_HISTORIQUE.TXT"), c.history);
    // Only the messages of this load are counted.
    view.errors.clear();
    Charge_aides_saisie(s, view);
    EXPECT_EQ(view.errors.size(), c.messages) << c.name;
    EXPECT_EQ(s.refs.aides.master.size(), c.master_calls) << c.name;
    EXPECT_EQ(s.refs.aides.history.size(), c.history_stations) << c.name;
  }
}

TEST_F(CallAidFiles, ImportMergesWorkFilesTheLaterContestWinning) {
  // Chosen newest first: the contest dates decide, not the order of choice.
  std::string y2026 = work_file("2026.160", "06/12/2026",
                                {{"F5ABC", "PIERRE", "NEWCLUB", "44"}, {"G3XYZ", "JOHN", "G QRP", "7"}});
  std::string y2025 = work_file("2025.160", "07/12/2025",
                                {{"F5ABC", "PIERRE", "ABC*", "12"}, {"DL1XX", "HANS", "NM", ""}});
  std::string junk = dir.file("notes.160");
  write_file(junk, "not a log\r\n");
  s.refs.aides.history = {{"OK1AB", {"JAN", "OKC", "5"}}};
  // The 2026 values win for F5ABC, and calls found in only one file are added. OK1AB, already in
  // the history, is kept, and the junk file gives the only message.
  ASSERT_TRUE(Importer_historique(s, view, {y2026, y2025, junk}));
  const CallHistory want = {{"F5ABC", {"PIERRE", "NEWCLUB", "44"}},
                            {"G3XYZ", {"JOHN", "G QRP", "7"}},
                            {"DL1XX", {"HANS", "NM", ""}},
                            {"OK1AB", {"JAN", "OKC", "5"}}};
  EXPECT_EQ(s.refs.aides.history, want);
  ASSERT_EQ(view.errors.size(), 1u);  // the file that is no work file, named
  EXPECT_NE(view.errors[0].find("notes.160"), std::string::npos);
  EXPECT_EQ(view.busy_depth, 0);

  // Written where the next start reads it, and read back the same.
  const std::string bytes = read_file(Chemin_historique(s.files));
  // rfind at position 0 checks a prefix: the header, then DL1XX, the first of the four calls in
  // alphabetical order, whose empty number leaves a trailing comma.
  EXPECT_EQ(bytes.rfind("CALL,NAME,CLUB,NUMBER\r\nDL1XX,HANS,NM,\r\n", 0), 0u);
  s.refs.aides.history.clear();
  view.errors.clear();
  // Loading the written file gives back the same history with no message.
  Charge_aides_saisie(s, view);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(s.refs.aides.history, want);
}

TEST_F(CallAidFiles, ImportIntoAFolderThatCannotBeWrittenKeepsTheHistory) {
  std::string y2026 = work_file("2026.160", "06/12/2026", {{"F5ABC", "PIERRE", "ABC", "12"}});
  // The program folder now points at a missing path, so writing the history fails. The import
  // returns false, and the history in memory stays empty rather than merged.
  set_program_folder(s.files, dir.file("no/such/folder"));
  EXPECT_FALSE(Importer_historique(s, view, {y2026}));
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_TRUE(s.refs.aides.history.empty());
}

}  // namespace
