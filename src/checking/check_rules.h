#pragma once
#include <string>
#include <vector>

// What the committee does with each kind of faulty contact, and how far apart two clocks may
// be for one contact. A file may change any of them; what it does not name keeps its default.
struct OutcomeCost {
  enum Action { Removed, Kept, Penalty };
  Action action = Removed;
  int penalty_contacts = 0;  // Penalty: removed, and the points of this many contacts taken off
  bool removes() const { return action != Kept; }
  friend bool operator==(const OutcomeCost&, const OutcomeCost&) = default;
};

struct CheckRules {
  OutcomeCost nil{};
  OutcomeCost busted_call{};
  OutcomeCost busted_exchange{};
  OutcomeCost unique{OutcomeCost::Kept, 0};
  int tolerance_minutes = 3;
  friend bool operator==(const CheckRules&, const CheckRules&) = default;
};

// The rules read from the text of a rules file, "KEY=value" lines (a "[section]" line, blank
// lines and lines starting with ';' or '#' are skipped):
//   NIL=removed | kept | penalty N        (also BUSTED-CALL, BUSTED-EXCHANGE, UNIQUE)
//   TOLERANCE=3                           (minutes, 0 to 60)
// French words are read too (retire, garde, penalite N). A line that cannot be read keeps
// the default and is named in refused.
CheckRules read_check_rules(const std::string& text, std::vector<std::string>& refused);
