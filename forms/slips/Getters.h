// Getters that filing templates call by name. A form that answers such
// calls keeps a fixed table from the getter's name to its function (as the
// calculation tables do); a template can reach nothing outside that table.
//
//   const GetterTable& FormT5013::getters() {
//       static const GetterTable t{{"BN", &bn}, {"IsBN", &isBN}};
//       return t;
//   }
//
// Also here: the output of a copy's filing line table as libxml2 nodes. Values
// are put into text nodes (the serializer escapes them), never pasted into
// markup; whole amounts are rounded once, half away from zero, without a
// negative zero.
#pragma once

#include <libxml/tree.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FormData;
class FormDataSFD;

// A getter's answer: a text, or YES/NO for the getters that decide whether
// a template element is written.
struct GetterAnswer {
    bool isFlag = false;
    bool yes = false;
    std::string text;

    static GetterAnswer of(std::string t) { return {false, false, std::move(t)}; }
    static GetterAnswer flag(bool b) { return {true, b, {}}; }
};

// `arg` is the whole number a template may give after the name ("name,2");
// 0 when it gives none.
using GetterFn = GetterAnswer (*)(const FormData& copy, int arg);

struct GetterEntry {
    std::string_view name;
    GetterFn fn;
};

class GetterTable {
public:
    GetterTable(std::initializer_list<GetterEntry> entries);
    // A table put together at run time (forms that share getters).
    explicit GetterTable(std::vector<GetterEntry> entries);
    GetterFn find(std::string_view name) const;
    std::vector<std::string_view> names() const;

private:
    std::vector<GetterEntry> entries_;   // sorted by name
};

// The getter "SIN" of the employment statements (T777, TL2): the social
// insurance number of the copy's return.
GetterAnswer returnSIN(const FormData& copy, int arg);

// The getter table of a form, by short name, as the form's class answers
// it (forms/FormGetters.h); nullptr for a form without one.
const GetterTable* formGetters(std::string_view formName);

// Calls a getter by name on a copy ("name" or "name,arg"). Nothing when the
// copy's form has no getter of that name (logged).
std::optional<GetterAnswer> callGetter(const FormData& copy, std::string_view call);

// --- filing output ---

// A whole amount as filed: rounded once, half away from zero, no "-0".
std::string filingWhole(double x);

// What row `row` of the copy's filing line table files, by its format code:
// "A" the answer unchanged; "$" and "N" a whole amount; "$/C" a whole number
// of cents; "M" two digits. Nothing when the source answers an empty text,
// "0" or "0.00" (in the model's form or with the user's decimal separator).
std::optional<std::string> filingRowValue(const FormDataSFD& copy, int row);

// Appends an element `name` whose content is `text` as a text node.
xmlNodePtr addTextElement(xmlNodePtr parent, const char* name, std::string_view text);

// Appends, for each row that files a value, in table order, an element
// `group` holding FieldCode and FieldValue. Answers the number of rows written.
int appendReturnLines(xmlNodePtr parent, const FormDataSFD& copy, const char* group = "ReturnLine");

} // namespace t1
