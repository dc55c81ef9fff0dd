#pragma once

struct Session;

// The points a count of the whole log can keep from the last one. After a count every
// contact that repeats no earlier one holds in cell 8 the points of its call; that stays
// true for a row until it or a row above it changes, or the station's own entity or
// continent, the contest dates, the official stations or the country table do.

// The first row whose points must be worked out again; rows above it that have a call and
// repeat no earlier contact hold their points already. 1 when the last count's basis no
// longer holds.
int first_row_to_score(const Session& s);
// Called at the end of a count of the whole log, once its cells are written.
void points_counted(const Session& s);
