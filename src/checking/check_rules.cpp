/*
 * Turns the text of a rules file into CheckRules. read_check_rules skips blank, comment and
 * section lines and splits each other line at its first '='. It hands the upper-cased key and the
 * trimmed value to read_rule, which sends the four outcome keys to read_cost and reads TOLERANCE
 * itself. A line with no '=', or one that either reader turns down, goes into refused, and its
 * field keeps its default.
 */
#include "checking/check_rules.h"

#include <sstream>

#include "model/text_util.h"

namespace {

bool read_cost(const std::string& value, OutcomeCost& cost) {
  std::istringstream words(text::upper_ascii(value));
  std::string word;
  words >> word;
  if (word == "REMOVED" || word == "RETIRE" || word == "RETIRED") {
    cost = {OutcomeCost::Removed, 0};
    return true;
  }
  if (word == "KEPT" || word == "GARDE") {
    cost = {OutcomeCost::Kept, 0};
    return true;
  }
  // Only the first word picks the action. On every false return the cost is left untouched.
  if (word != "PENALTY" && word != "PENALITE") return false;
  int n = 0;
  // A penalty needs a count from 0 to 100 in the next word: "PENALTY 3" is read, while "PENALTY"
  // alone or "PENALTY 101" is refused. Words after the count are ignored.
  if (!(words >> n) || n < 0 || n > 100) return false;
  cost = {OutcomeCost::Penalty, n};
  return true;
}

bool read_rule(const std::string& key, const std::string& value, CheckRules& rules) {
  if (key == "NIL") return read_cost(value, rules.nil);
  if (key == "BUSTED-CALL") return read_cost(value, rules.busted_call);
  if (key == "BUSTED-EXCHANGE") return read_cost(value, rules.busted_exchange);
  if (key == "UNIQUE") return read_cost(value, rules.unique);
  if (key == "TOLERANCE") {
    const auto minutes = text::parse_int(value);
    // Values out of range, such as 90, are refused rather than clamped.
    if (!minutes || *minutes < 0 || *minutes > 60) return false;
    rules.tolerance_minutes = static_cast<int>(*minutes);
    return true;
  }
  return false;
}

}  // namespace

CheckRules read_check_rules(const std::string& text, std::vector<std::string>& refused) {
  CheckRules rules;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string kept = text::trim(line);
    if (kept.empty() || kept[0] == ';' || kept[0] == '#' || kept[0] == '[') continue;
    const auto equals = kept.find('=');
    if (equals == std::string::npos ||
        !read_rule(text::upper_ascii(text::trim(kept.substr(0, equals))),
                   text::trim(kept.substr(equals + 1)), rules))
      refused.push_back(kept);
  }
  return rules;
}
