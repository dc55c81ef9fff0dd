/*
 * Puts the check's rules into one sentence of the interface language: the tolerance in minutes,
 * then what the nil, busted call, busted exchange and unique faults cost, as the five values of
 * CheckRules.
 */
#include "checking/rules_text.h"

#include "checking/published_text.h"
#include "session/session.h"

namespace {

std::string cost_text(const OutcomeCost& cost, const LanguageTexts& texts) {
  switch (cost.action) {
    case OutcomeCost::Kept: return published::text(texts, Txt::CheckKept);
    case OutcomeCost::Penalty:
      // The penalty's number of contacts fills the wording's single value.
      return published::text(texts, Txt::CheckPenalty, {std::to_string(cost.penalty_contacts)});
    // Any action other than Kept or Penalty is described as removed.
    default: return published::text(texts, Txt::CheckRemoved);
  }
}

}  // namespace

std::string rules_text(const CheckRules& rules, const LanguageTexts& texts) {
  return published::text(texts, Txt::CheckRules,
                         {std::to_string(rules.tolerance_minutes), cost_text(rules.nil, texts),
                          cost_text(rules.busted_call, texts),
                          cost_text(rules.busted_exchange, texts), cost_text(rules.unique, texts)});
}
