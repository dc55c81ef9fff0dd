#pragma once
#include <cstddef>
#include <ostream>
#include <string_view>

class LogView;
struct Session;

// The text cut or padded with blanks on the right to width.
void Colonne_gauche(std::ostream& out, std::string_view text, std::size_t width);
// The text right-aligned in 5 characters (a longer text keeps its last 5), then as
// Colonne_gauche with width.
void Colonne_droite(std::ostream& out, std::string_view text, std::size_t width);
// Header of page Num_page: station, contest, month and year of the first contact the report
// lists, page number, column headings.
void Entete_page(const Session& s, int Num_page, std::ostream& out);
// Writes the report from the log and the score totals as they stand (see Totalise_score): one
// line per contact with a date and a time (see contact_moment), its call never cut.
void write_text_report(const Session& s, std::ostream& out);
// Totals the score, then writes Base_export + ".TXT" safely; throws IoError.
void Export_TXT(Session& s, LogView& view);
