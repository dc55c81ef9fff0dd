#pragma once
#include <functional>
#include <string_view>
#include <utility>

// A contact as the duplicate check knows it: its call and the key of its contest day, as
// views into cells and day keys that outlive the set that holds them.
using CallDay = std::pair<std::string_view, std::string_view>;

struct CallDayHash {
  std::size_t operator()(const CallDay& k) const {
    std::size_t a = std::hash<std::string_view>{}(k.first);
    std::size_t b = std::hash<std::string_view>{}(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};
