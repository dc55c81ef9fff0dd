#pragma once
#include <array>
#include <string>

// One worked club on one contest day.
struct Multi {
  std::string club;  // at most 10 characters; empty = free slot
  std::string jour;  // "Day nr" text, at most 10 characters
};

// The worked-clubs table: exactly 201 slots.
struct TableMultis {
  static constexpr int kSlots = 201;
  static constexpr std::size_t kTextLength = 10;
  std::array<Multi, kSlots> slots;

  void clear() { slots.fill(Multi{}); }
  // Stores the pair in the first free slot (texts cut to 10); false when full.
  bool add(const std::string& club, const std::string& jour);
};
