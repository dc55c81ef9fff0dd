/*
 * Tests inserting and deleting contact rows in the log grid, with the entry row kept last.
 * InsererClick opens a blank contact with RST 599 above the current row and renumbers the QSO
 * numbers. It leaves Nb_qso alone but marks the log modified. SupprimerClick asks an OK/Cancel
 * question, removes only the bottom row of the selection, and renumbers the rows. It then
 * recomputes points, multipliers and the score line. Neither action writes the log file.
 */
#include "entry_fixture.h"
#include "logging/row_editing.h"

namespace {

using C = QsoTable::Column;
using RowEditing = EntryTest;

// Contacts in rows 1 to 6 (F6A1 ... F6A6, day "1", club ABC) and the entry row 7.
std::vector<Contact> six_contacts() {
  // Only row 1 carries a multiplier mark, and every row scores 1 on the same day and club, so five
  // rows left after a deletion give 5 x 1.
  std::vector<Contact> rows;
  for (int k = 1; k <= 6; ++k)
    rows.push_back({"1", "F6A" + std::to_string(k), "OP" + std::to_string(k), "ABC",
                    std::to_string(k), "1", k == 1 ? " ABC" : ""});
  return rows;
}

// The calls of rows 1 to the entry row.
std::vector<std::string> calls(const Session& s) {
  std::vector<std::string> out;
  // Row 0 holds the headers, so the list runs from the first contact to the entry row.
  for (int r = 1; r < s.Grille.rowCount(); ++r) out.push_back(s.Grille.cell(C::Call, r));
  return out;
}

// Includes the header row, so a comparison covers the whole grid.
std::vector<std::string> all_cells(const QsoTable& g) {
  std::vector<std::string> out;
  for (int r = 0; r < g.rowCount(); ++r)
    for (int c = 0; c < g.colCount(); ++c) out.push_back(g.cell(c, r));
  return out;
}

// The QSO-number column expected after renumbering: "1" to "n".
std::vector<std::string> numbers(int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(std::to_string(k));
  return out;
}

// Rows 1 to 6 hold contacts and row 7 is the entry row (8 rows with the header). Inserting at row
// 3 gives 9 rows: the blank contact is row 3, old row 3 becomes row 4, and QSO numbers run 1 to 8.
TEST_F(RowEditing, InsertOpensAnEmptyContactAboveTheCurrentRow) {
  log(six_contacts());
  set(C::Call, 7, "Q1AB");  // a call being typed in the entry row moves down with it
  at(C::Name, 3);
  InsererClick(s, view);
  ASSERT_EQ(s.Grille.rowCount(), 9);
  EXPECT_EQ(calls(s), (std::vector<std::string>{"F6A1", "F6A2", "", "F6A3", "F6A4", "F6A5",
                                                "F6A6", "Q1AB"}));
  for (int k = 0; k < s.Grille.colCount(); ++k) {
    if (k == C::Rst || k == C::QsoNr) continue;
    EXPECT_EQ(cell(k, 3), "") << k;
  }
  EXPECT_EQ(cell(C::Rst, 3), "599");
  EXPECT_EQ(cell(C::Name, 4), "OP3");
  EXPECT_EQ(column(C::QsoNr), numbers(8));
  EXPECT_EQ(row(), 3);
  EXPECT_EQ(col(), C::Call);
  EXPECT_EQ(s.log.Nb_qso, 7);  // unchanged
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(s.display.caption, "KOVA 160z - Log CW 160 m  entry.160 - (7 QSO)");
  // Every busy state started by the action has been ended.
  EXPECT_EQ(view.busy_depth, 0);
  EXPECT_FALSE(text_file::exists(s.files.Chemin_fichier));  // saved later
}

// Inserting on the entry row adds a contact row 7 with 599, and the entry row moves to 8 with
// number 8 and no RST, so it stays last and empty.
TEST_F(RowEditing, InsertOnTheEntryRowKeepsTheEntryRowLast) {
  log(six_contacts());
  at(C::Call, 7);
  InsererClick(s, view);
  ASSERT_EQ(s.Grille.rowCount(), 9);
  EXPECT_EQ(cell(C::Rst, 7), "599");
  EXPECT_EQ(cell(C::Call, 6), "F6A6");
  EXPECT_EQ(cell(C::QsoNr, 8), "8");
  EXPECT_EQ(cell(C::Rst, 8), "");
}

// After OK, removing row 3 leaves five contacts at 1 point and the ABC mark of row 1, so the score
// line reads 5 x 1 = 5; the cursor stays on row 3 in the call column.
TEST_F(RowEditing, DeleteAfterOkRemovesRenumbersAndRecomputes) {
  log(six_contacts());
  s.display.StaticText2 = "old";
  at(C::Name, 3);
  view.ok_cancel_answers = {true};
  SupprimerClick(s, view, 3);
  EXPECT_EQ(view.questions, std::vector<std::string>{"Supprimer ce QSO ?"});
  ASSERT_EQ(s.Grille.rowCount(), 7);
  EXPECT_EQ(calls(s), (std::vector<std::string>{"F6A1", "F6A2", "F6A4", "F6A5", "F6A6", ""}));
  EXPECT_EQ(column(C::QsoNr), numbers(6));
  EXPECT_EQ(s.display.StaticText2, "5 pts  x  1 multis  = 5");
  EXPECT_EQ(row(), 3);
  EXPECT_EQ(col(), C::Call);
  EXPECT_EQ(s.log.Nb_qso, 6);
  EXPECT_TRUE(s.log.Modifie);
  EXPECT_EQ(s.display.caption, "KOVA 160z - Log CW 160 m  entry.160 - (6 QSO)");
  EXPECT_EQ(view.busy_depth, 0);
  EXPECT_FALSE(text_file::exists(s.files.Chemin_fichier));
}

// The third argument is the bottom row of the selection: with rows 2 to 4 selected, only row 4
// goes, and the cursor stays on row 2.
TEST_F(RowEditing, DeleteRemovesTheBottomRowOfTheSelection) {
  log(six_contacts());
  at(C::Call, 2);
  view.ok_cancel_answers = {true};
  SupprimerClick(s, view, 4);  // rows 2 to 4 selected: only row 4 goes
  EXPECT_EQ(calls(s), (std::vector<std::string>{"F6A1", "F6A2", "F6A3", "F6A5", "F6A6", ""}));
  EXPECT_EQ(row(), 2);
}

// In each case nothing is removed: the grid, Nb_qso, the modified flag and the cursor row stay as
// they were. The question is asked only when the deletion would otherwise go ahead.
TEST_F(RowEditing, DeleteThatChangesNothing) {
  const struct Case {
    const char* name;
    int current;
    int bottom;
    bool asked;
  } cases[] = {
      {"cancelled", 3, 3, true},
      {"on the entry row", 7, 7, false},
      // Removing the entry row would turn the last contact into the row the clock and the
      // next Enter write over.
      {"selection down to the entry row", 5, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log(six_contacts());
    view.questions.clear();
    view.ok_cancel_answers = {false};
    // A copy of the grid taken before the click, for the cell-by-cell comparison.
    const QsoTable before = s.Grille;
    at(C::Name, c.current);
    SupprimerClick(s, view, c.bottom);
    EXPECT_EQ(view.questions.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(all_cells(s.Grille), all_cells(before));
    EXPECT_EQ(s.log.Nb_qso, 7);
    EXPECT_FALSE(s.log.Modifie);
    EXPECT_EQ(row(), c.current);
  }
}

// Removing the only contact leaves just the header and the entry row; Nb_qso stays at 1 and the
// entry row is numbered 1.
TEST_F(RowEditing, QsoCountNeverFallsBelowOne) {
  log({{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"}});
  s.log.Nb_qso = 1;
  at(C::Call, 1);
  view.ok_cancel_answers = {true};
  SupprimerClick(s, view, 1);
  EXPECT_EQ(s.Grille.rowCount(), 2);
  EXPECT_EQ(s.log.Nb_qso, 1);
  EXPECT_EQ(cell(C::QsoNr, 1), "1");
  EXPECT_EQ(row(), 1);
}

// Once the first F6AA is gone, the former duplicate becomes the first contact and gets 1 point and
// the ABC mark. With DL1BB's 2 points that gives 3 x 1 = 3.
TEST_F(RowEditing, DeletingTheFirstContactFreesItsDuplicate) {
  log({{"1", "F6AA", "AL", "ABC", "1", "1", " ABC"},
       {"1", "DL1BB", "BO", "NM", "", "2", ""},
       {"1", "F6AA", "AL", "ABC", "1", "0", "*DUPE*"}});
  at(C::Call, 1);
  view.ok_cancel_answers = {true};
  SupprimerClick(s, view, 1);
  EXPECT_EQ(calls(s), (std::vector<std::string>{"DL1BB", "F6AA", ""}));
  EXPECT_EQ(cell(C::Pts, 2), "1");
  EXPECT_EQ(cell(C::Mul, 2), " ABC");
  EXPECT_EQ(s.display.StaticText2, "3 pts  x  1 multis  = 3");
}

// With Temps_reel off, the day, time and exchange typed in the entry row are not replaced by the
// clock. One insertion and two deletions move the entry row from 7 to 8 and then to 6. Enter then
// logs G4XX with day "2".
TEST_F(RowEditing, ADayTypedInTheEntryRowMovesWithIt) {
  log(six_contacts());
  s.log.Temps_reel = false;
  at(C::Day, 7);
  type("2");
  set(C::Time, 7, "22:00");
  set(C::Call, 7, "G4XX");
  set(C::Name, 7, "ED");
  set(C::Club, 7, "NM");
  at(C::Call, 3);
  InsererClick(s, view);
  // One answer for each of the two deletions; the insertion asks nothing.
  view.ok_cancel_answers = {true, true};
  at(C::Call, 1);
  SupprimerClick(s, view, 1);
  at(C::Call, 1);
  SupprimerClick(s, view, 1);
  ASSERT_EQ(entry_row(), 6);
  at(C::Name, 6);
  enter();
  ASSERT_EQ(s.Grille.rowCount(), 8);
  EXPECT_EQ(cell(C::Call, 6), "G4XX");
  EXPECT_EQ(cell(C::Day, 6), "2");  // as typed, not the day of the contact above
}

}  // namespace
