#pragma once
#include <string>
#include <string_view>

// Text put into the results page: every character that HTML reads as markup is written as
// its entity, so that a log's values are always shown, never run.
namespace html {

std::string escaped(std::string_view text);

}  // namespace html
