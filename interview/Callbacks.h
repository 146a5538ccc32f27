// Everything the interview asks by name of the return being interviewed:
// page conditions (does a page apply), show predicates (is a block of a page
// shown), amount texts (what a marked element shows) and button actions.
// All names resolve through one registry; a name it does not hold is logged
// and answers no (or the empty text).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FormData;
}

namespace t1::interview {

class PageNode;

enum class CallKind { Condition, Predicate, Amount };

// Resolving by name. Names are given without any trailing colon.
bool condition(std::string_view name, PageNode* page);
bool predicate(std::string_view name, FormData* copy);
std::string amount(std::string_view name, FormData* copy);
bool has(CallKind kind, std::string_view name);
// Every name the registry holds for the kind, sorted.
std::vector<std::string> names(CallKind kind);

// The fifteen button actions a page may run, by identifier.
const std::vector<std::string>& buttonActions();
bool isButtonAction(std::string_view name);
// Runs the action through the installed handler; an unknown name is logged
// and does nothing. Without a handler the action answers that it is not
// available yet.
void runAction(std::string_view name);
std::function<void(const std::string&)>& actionHandler();

// The province code of a return's identification form: a two-letter code,
// "MJ" for multiple jurisdictions, or the stored text as it is (empty while
// none is chosen). ret -1: the current return.
std::string getProvince(int ret = -1);
// Places the set of the code into the slot at `position` of the tree of
// return `ret`; an empty or unknown code changes nothing.
void linkProvPages(std::string_view code, int position, int ret);

// The value of a field in a copy of a form of the current return; an index
// below 0 reads copy 0.
std::string fieldText(std::string_view field, std::string_view form, long long copy = 0);
double fieldNumber(std::string_view field, std::string_view form, long long copy = 0);

// A Yes/No question of a page that answers a yes/no pair of a form of the
// current return (copy 0): the radio's identifier is "ans:FORM:FIELD:yes" or
// "...:no", and the pair is FIELD_yes and FIELD_no.
struct FieldAnswer {
    std::string form, field;
    bool yes = false;
};
// The answer a radio's identifier stands for; nothing for any other one.
std::optional<FieldAnswer> fieldAnswer(std::string_view id);
// Whether the form holds that answer now.
bool hasAnswer(const FieldAnswer& a);
// Ticks the answer as the user's entry on the form (switched on first when
// it is not in the return); answers whether the return changed: false when
// the form or field is unknown, or the form was in the return and held that
// answer already or refused it.
bool giveAnswer(const FieldAnswer& a);

// "#,##0.00" with the neutral separators; exactly zero gives "".
std::string amountText(double x);

} // namespace t1::interview
