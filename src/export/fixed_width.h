#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Columns of the fixed-width exports.
namespace fixed_width {

// The text cut, or padded on the right with blanks, to exactly width bytes.
std::string left(std::string_view text, std::size_t width);
// The text right-aligned in 5 bytes (a longer text keeps its last 5), then as left().
std::string right5(std::string_view text, std::size_t width);

}  // namespace fixed_width
