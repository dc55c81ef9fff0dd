#pragma once

class LogView;
struct Session;

// Full recomputation of duplicates, points, multipliers, totals, score line and panel.
void CalculClick(Session& s, LogView& view);
