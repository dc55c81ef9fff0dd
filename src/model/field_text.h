#pragma once
#include <string>
#include <string_view>

// Values as the exported files may hold them: one line per record, whatever the log holds
// (a value loaded from an old work file can carry a line break or an escape).
namespace field_text {

// Every control character (below the blank, and DEL) becomes a blank.
std::string blank_controls(std::string_view text);
// ASCII only, for ADIF string fields: controls become blanks, accented Windows-1252 letters
// their plain letters (e acute to e, sharp s to ss, oe ligature to oe), other bytes "?".
std::string plain_ascii(std::string_view text);

}  // namespace field_text
