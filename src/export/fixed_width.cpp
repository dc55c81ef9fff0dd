/*
 * Builds fixed-width columns: left() cuts or pads to the width, and right5 first right-aligns the
 * text in five bytes, so "42" becomes "   42".
 */
#include "export/fixed_width.h"

namespace fixed_width {

std::string left(std::string_view text, std::size_t width) {
  std::string r(text.substr(0, width));
  r.resize(width, ' ');
  return r;
}

std::string right5(std::string_view text, std::size_t width) {
  std::string padded = "     " + std::string(text);
  return left(std::string_view(padded).substr(padded.size() - 5), width);
}

}  // namespace fixed_width
