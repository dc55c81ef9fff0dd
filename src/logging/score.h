#pragma once
#include <string>

class LogView;
struct Session;

// Points of the current row's contact into its cell 8.
void Calcule_points(Session& s, const std::string& call);
// The multiplier pass over the whole table, ending with the clubs panel.
void Calcule_multis(Session& s);
// Sums Total_pts, Total_multis and Qso_valides over the rows that have a call.
void Totalise_score(Session& s, LogView& view);
// Totals, then the score line in StaticText2.
void Affiche_score(Session& s, LogView& view);
// Every row checked and scored again, in one pass over the log.
void Recalcul_complet(Session& s, LogView& view);
// The Calcul button: the full recomputation.
void CalculClick(Session& s, LogView& view);
