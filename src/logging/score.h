#pragma once
#include <string>
#include <string_view>

class LogView;
struct Session;

// Points of a contact with that call, as cell 8 shows them: "10" for an official station,
// "1" in the own DXCC entity, "2" on the own continent, "5" otherwise, empty for no call.
// Sets the status line to the worked station's country line like Cherche_DXCC.
std::string Points_contact(Session& s, const std::string& call);
// The same without touching the status line; empty also for a call that does not have the
// shape of a callsign, which is not scored until corrected.
std::string points_of_call(const Session& s, const std::string& call);
// Points of the current row's contact into its cell 8.
void Calcule_points(Session& s, const std::string& call);
// The multiplier pass over the whole table, ending with the clubs panel.
void Calcule_multis(Session& s);
// The points a cell holds, any size that fits 64 bits; text that is not a number counts 0.
long long points_of_cell(std::string_view cell);
// Sum and product held at the 64-bit limits instead of wrapping round.
long long saturating_add(long long a, long long b);
long long saturating_mul(long long a, long long b);
// Sums Total_pts, Total_multis and Qso_valides over the rows that have a call.
void Totalise_score(Session& s, LogView& view);
// The sums alone, from the cells as they stand; nothing shown.
void sum_score(Session& s);
// The score line in StaticText2 from the totals.
void show_score_line(Session& s);
// Totals, then the score line in StaticText2.
void Affiche_score(Session& s, LogView& view);
// The log counted again from its cells as they stand, as a log checker counts the exported
// contacts: every contact's duplicate mark and points, the multipliers, worked clubs,
// clubs panel, totals and score line. Unlike Recalcul_complet it copies no club data and
// leaves the cursor and the status line alone. Linear in the log's length.
void Recompte(Session& s);
// Every row checked and scored again (duplicates, copied club data, points, multipliers,
// score line, clubs panel), in time linear in the log's length; the cursor ends on the
// last row, column 3.
void Recalcul_complet(Session& s, LogView& view);
// The Calcul button: the full recomputation.
void CalculClick(Session& s, LogView& view);
