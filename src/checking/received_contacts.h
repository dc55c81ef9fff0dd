#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/imported_log.h"

// The contacts of the received logs as the check keeps them: a contest brings a million, so
// each text (call, report, name, club, number) is kept once for all the logs and a contact
// holds numbers only.

using TextId = std::uint32_t;

// Each text once, with its number; the empty text is number 0.
class TextPool {
 public:
  TextPool();
  TextId id_of(std::string_view text);  // adds a text not seen yet
  // The number of a text, or kNoText when no contact holds it.
  TextId find(std::string_view text) const;
  const std::string& text(TextId id) const { return texts_[id]; }
  std::size_t size() const { return texts_.size(); }

  static constexpr TextId kNoText = ~TextId{0};

 private:
  // Looked up by a view of the text, without a copy.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  std::vector<std::string> texts_;
  std::unordered_map<std::string, TextId, Hash, std::equal_to<>> ids_;
};

struct ReceivedContact {
  std::int32_t line = 0;  // of the record or QSO line
  std::int32_t year = 2000;
  std::int8_t month = 1, day = 1;
  std::int16_t minutes = 0;  // of the UTC day
  TextId call = 0, rst = 0, name = 0, club = 0, nr = 0;

  Date date() const { return {year, month, day}; }
};

ReceivedContact received_contact(const ImportedContact& c, TextPool& texts);
// The contact with its texts, as the readers give it.
ImportedContact imported_contact(const ReceivedContact& c, const TextPool& texts);
