/*
 * Turns the report of a loaded page into the list of changes that fits it to the current return.
 * decorate walks the reported spans, lists and inputs in turn and adds a change, carrying the
 * element's index, only where there is something to alter. Marked spans are parsed by marker and
 * answered from one form copy, which pageCopy picks once before the loop. Lists go through
 * formListHtml, which builds fresh markup with generateStr and weighs it against the present
 * markup with countStr. Check boxes and radio buttons are answered from the return's flags or from
 * field answers.
 */
#include "interview/Decoration.h"

#include "document/ChangeLog.h"
#include "document/SubForms.h"
#include "forms/FormRules.h"
#include "interview/Callbacks.h"
#include "interview/PageTree.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <cstdlib>

namespace t1::interview {

namespace {

constexpr const char* kBlue = ";color:#0000FF";
constexpr const char* kGreen = ";color:#00FF00";

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
    // The size test comes first because the subtraction is unsigned: a shorter text would wrap
    // around and make substr throw.
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// Callers cast this to size_t to pick a copy, so a negative index must become 0 here.
int interviewIndex() { return std::max(0, interviewIndexes().interviewFormIndex); }

// The marker of a span identifier and its name (after one separator).
struct Marker {
    enum Kind { None, ShowField, FieldValue, FunctionValue, ShowFunction } kind = None;
    std::string name;
};
// Splits an identifier into kind and name. "showfield_rent" has a prefix of 9 characters, so the
// name starts at 10 and is "rent". The separator may be any character, since it is skipped without
// a test. At least one character must follow it: "showfield_" alone yields None. No prefix begins
// another, so the order of the rows does not matter.
Marker marker(const std::string& id) {
    struct Row {
        const char* prefix;
        Marker::Kind kind;
    };
    static const Row kRows[] = {{"showfield", Marker::ShowField},
                                {"fieldvalue", Marker::FieldValue},
                                {"functionvalue", Marker::FunctionValue},
                                {"showfunction", Marker::ShowFunction}};
    for (const Row& r : kRows) {
        const size_t n = std::string_view(r.prefix).size();
        if (id.size() > n + 1 && startsWith(id, r.prefix)) return {r.kind, id.substr(n + 1)};
    }
    return {};
}

bool flagOfInput(const std::string& id, bool disabled) {
    return disabled ? getDisabled(id) : getFlag(id);
}
bool flagExists(std::string_view id) {
    // Drops a two-character ending such as "_1" before the lookup, so "Rental_1" is checked as
    // "Rental". Only this existence test shortens the identifier; flagOfInput passes it on whole.
    if (id.size() >= 2 && id[id.size() - 2] == '_') id.remove_suffix(2);
    Taxpayer* tp = currentReturn();
    return tp && tp->interviewFlags(id);
}

} // namespace

bool isSlip(const std::string& n) { return isInformationSlip(n); }

FormData* pageCopy(const PageNode* node) {
    if (!node || node->formName.empty()) return nullptr;
    PageTree* tree = currentTree();
    const PageNode* P = tree ? tree->currPage : nullptr;
    const platform::ScreenPlace& at = platform::screen();
    // The copy on screen counts only when the screen shows this node's form and the tree's current
    // page does not fix the index. In the other cases the interview's own index decides. With the
    // screen on copy 2 of the same form, index 2 is used; with another form on screen,
    // interviewIndex() is.
    const int index = ((P && P->fixFormIndex) || at.form != node->formName) ? interviewIndex() : at.copy;
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(node->formName) : nullptr;
    return d ? d->copy(static_cast<size_t>(std::max(0, index))) : nullptr;
}

std::string taxpayerCaption(int ret) {
    const std::string first = getFieldValue("first_name", "ID", 0, ret).str();
    const std::string last = getFieldValue("last_name", "ID", 0, ret).str();
    // Both names are needed: a return with only a first name still gets the numbered caption. The
    // number is one above the index, so return 1 reads "Taxpayer 2".
    if (!first.empty() && !last.empty()) return first + " " + last;
    return "Taxpayer " + std::to_string(ret + 1);
}

std::string aliasCaption(const std::string& page) {
    PageTree* tree = currentTree();
    PageNode* n = tree ? tree->findPage2(page) : nullptr;
    if (!n || n->formName.empty()) return {};
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(n->formName) : nullptr;
    const std::string alias = d ? d->formAlias : std::string();
    // A negative index counts as the first copy. Alias and number are joined without a space:
    // alias "AB" at index 2 gives "(AB3)".
    return "(" + alias + std::to_string(std::max(0, getInterviewFormIndex(n->formName)) + 1) + ")";
}

int countStr(const std::string& text, const std::string& pattern) {
    if (text.empty() || pattern.empty()) return 0;
    int count = 0;
    size_t pos = 0;
    while (pos + 1 < text.size()) {
        // Searching from pos + 1 steps past the last hit by one character, so overlapping matches
        // count separately and a match at position 0 is not counted. Markup from generateStr opens
        // with a tag, so a form name never stands there.
        const size_t hit = text.find(pattern, pos + 1);
        if (hit == std::string::npos) break;
        ++count;
        pos = hit;
    }
    return count;
}

std::string generateStr(const std::string& S) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(S) : nullptr;
    std::string out;
    if (!d) return "<br>";
    // A sub-form lists only the copies of the page's form copy.
    const FormData* owner = nullptr;
    if (d->isSubForm) {
        PageTree* tree = currentTree();
        const std::string pageForm = tree && tree->currPage ? tree->currPage->formName : std::string();
        FormBase* pd = tp->form(pageForm);
        // If the page has no form copy, owner stays null and the filter below keeps just the
        // copies for which supFormData also gives null.
        owner = pd ? pd->copy(static_cast<size_t>(interviewIndex())) : nullptr;
    }
    const bool slip = isSlip(S);
    // A slip is listed under its form name even when it has an alias; other forms show the alias
    // when there is one. The identifiers below use the form name in both cases, so links do not
    // depend on the caption.
    const std::string caption = htmlEscape((!d->formAlias.empty() && !slip) ? d->formAlias : S);
    const std::string id = htmlEscape(S);
    // Forms in this group get no "go" icon: slips other than T5013, and sub-forms other than
    // T2043CC and T777s1. The excepted forms fall to the other branch and do get one.
    const bool groupA = (slip && S != "T5013") || (d->isSubForm && S != "T2043CC" && S != "T777s1");
    const bool coupled = session().taxpayerNumber == 2;
    for (size_t i = 0; i < d->formDatas.size(); ++i) {
        FormData* c = d->formDatas[i];
        if (d->isSubForm && supFormData(c) != owner) continue;
        // The number is the copy's position among all copies of the form, not among the rows
        // listed. If a sub-form's copies 0 and 2 belong to the owner, the rows read 1 and 3, and
        // the icon titles carry the same numbers.
        const std::string k = std::to_string(i + 1);
        out += "<LI><A href=\"errorNext.htm\" id=\"form_" + id + "\">" + caption + " (" + k + ")</A>\r\n";
        bool go = false, split = false;
        if (groupA) {
            split = coupled && (S == "T3" || S == "T5");
        } else {
            go = S != "T1135A" && S != "T1134KEY";
            split = coupled && S == "S3A";
        }
        if (go)
            out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=\"go_" + id + "\"><img border=\"0\" src=\"images/circle2.gif\" "
                   "title=\"go_" + id + "_" + k + "\" align=\"absmiddle\"></a>";
        // The split icon is faded to 0.3 when the copy has no spouse form, and drawn in full when
        // it has one.
        if (split)
            out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=\"split_" + id +
                   "\"><img border=\"0\" src=\"images/couple6.gif\" title=\"split_" + id + "_" + k +
                   (c->spouseForm ? "\" align=\"absmiddle\"></a>" : "\" align=\"absmiddle\" style=\"opacity:.3;\"></a>");
        out += "</li>";
    }
    out += "<br>";
    return out;
}

std::optional<std::string> formListHtml(const std::string& form, const std::string& present) {
    Taxpayer* tp = currentReturn();
    if (!tp) return std::nullopt;
    const int i = tp->formList.indexOf(form);
    if (i < 0) return std::nullopt;
    // Type "D" forms are listed whether or not they are marked used; other types must be in use.
    if (tp->formList.getFormType(i) != "D" && !tp->formList.getFormUsed(i)) return std::nullopt;
    std::string m = generateStr(form);
    // Compares how often the form name occurs, not the markup itself, because the page's present
    // HTML need not match the generated text. A row with a "go" icon, no split icon and a caption
    // without the name holds it three times, so going from one copy to two turns 3 into 6 and
    // refreshes the list.
    if (countStr(present, form) == countStr(m, form)) return std::nullopt;
    return m;
}

namespace {
// The caption of a person span ("couple": the return shown, "couple1" and
// "couple2": each return of a couple), none for another span or a return
// not in use.
std::optional<std::string> personCaption(const std::string& id) {
    const bool coupled = session().taxpayerNumber == 2;
    if (id == "couple") return coupled ? std::optional(taxpayerCaption(session().currTaxpayer)) : std::nullopt;
    if (id == "couple1") return taxpayerCaption(0);
    if (id == "couple2") return coupled ? std::optional(taxpayerCaption(1)) : std::nullopt;
    return std::nullopt;
}
} // namespace

// Sets texts and no styles: a style is appended to what the span has, so sending the colour again
// would pile it up on a page already decorated.
PagePatch namesPatch(const PageReport& report) {
    PagePatch patch;
    patch.publish = false;
    for (size_t i = 0; i < report.spans.size(); ++i)
        if (std::optional<std::string> caption = personCaption(report.spans[i])) {
            SpanChange ch;
            ch.index = i;
            ch.text = std::move(caption);
            patch.spans.push_back(std::move(ch));
        }
    return patch;
}

PagePatch decorate(const PageReport& report) {
    PagePatch patch;
    // Without a body there is nothing to adapt, so the patch asks for a reload and holds back the
    // bridge; every other part stays at its default.
    if (!report.body) {
        patch.reload = true;
        patch.publish = false;
        return patch;
    }
    PageTree* tree = currentTree();
    PageNode* node = tree ? tree->findPage2(report.page) : nullptr;
    const bool coupled = session().taxpayerNumber == 2;
    const bool spouse = session().currTaxpayer == 1;
    // Markers need the page's form; a page without one keeps its marked
    // spans as written but is still decorated, so its arrows work.
    const bool formKnown = node && !node->formName.empty();
    FormData* copy = formKnown ? pageCopy(node) : nullptr;

    for (size_t i = 0; i < report.spans.size(); ++i) {
        const std::string& id = report.spans[i];
        SpanChange ch;
        ch.index = i;
        // Person and alias spans reach the end unchanged in this flag; the marker cases below
        // lower it when the span can stay as written.
        bool changed = true;
        if (id == "couple" || id == "couple1" || id == "couple2") {
            ch.text = personCaption(id);
            if (!ch.text) continue;
            // Green stands for the first return and blue for the second. The plain "couple" span
            // takes the colour of the return being shown.
            ch.appendStyle = id == "couple1" ? kGreen : id == "couple2" ? kBlue : spouse ? kBlue : kGreen;
        } else if (id == "formAlias") {
            ch.text = aliasCaption(report.page);
            ch.appendStyle = spouse ? kBlue : kGreen;
        } else {
            const Marker m = marker(id);
            if (m.kind == Marker::None || !formKnown) continue;
            switch (m.kind) {
            case Marker::ShowField:
                // atoi reads the leading whole number, so an empty text, "0", "abc" and "0.75" all
                // hide the children, while "12.50" reads as 12 and leaves them visible.
                ch.hideChildren = std::atoi(fieldValue1_Call(copy, m.name).str().c_str()) == 0;
                changed = ch.hideChildren;
                break;
            case Marker::FieldValue: {
                FieldData* f = copy ? copy->field(m.name) : nullptr;
                // An empty value makes no change, so the text written in the page remains.
                changed = f && !f->dispValue.empty();
                if (changed) ch.text = f->dispValue;
                break;
            }
            case Marker::FunctionValue:
                changed = has(CallKind::Amount, m.name);
                if (changed) ch.text = amount(m.name, copy);
                break;
            case Marker::ShowFunction:
                // Hides only when the predicate exists and answers false; a name that is not
                // registered leaves the span visible.
                changed = has(CallKind::Predicate, m.name) && !predicate(m.name, copy);
                ch.hideChildren = changed;
                break;
            case Marker::None: break;
            }
        }
        if (changed) patch.spans.push_back(std::move(ch));
    }
    if (spouse) patch.bodyStyle = ";background:#FFFFC0";
    for (size_t i = 0; i < report.lists.size(); ++i) {
        const std::string& id = report.lists[i].id;
        if (id.size() < 5 || id.substr(0, 5) != "form_") continue;
        if (auto html = formListHtml(id.substr(5), report.lists[i].html)) patch.lists.push_back({i, *html});
    }
    patch.hideSingleOnly = !coupled;
    // The second character of the page name picks the tab, counted from 0: "I2mn1" gives 1. A name
    // with no digit from 1 to 9 there keeps -1.
    if (report.page.size() > 1 && report.page[1] >= '1' && report.page[1] <= '9') patch.tab = report.page[1] - '1';
    for (size_t i = 0; i < report.inputs.size(); ++i) {
        const ReportedInput& in = report.inputs[i];
        InputChange ch;
        ch.index = i;
        if (in.type == "checkbox") {
            if (!flagExists(in.id)) continue;
            // Both states are sent even when false, so a box that was ticked or disabled in the
            // page is reset to the return's flags.
            ch.checked = flagOfInput(in.id, false);
            ch.disabled = flagOfInput(in.id, true);
        } else if (in.type == "radio" && fieldAnswer(in.id)) {
            if (!hasAnswer(*fieldAnswer(in.id))) continue;
            ch.checked = true;
        } else if (in.type == "radio") {
            std::string flag;
            bool yes = false;
            if (endsWith(in.id, "Yes")) {
                flag = in.id.substr(0, in.id.size() - 3);
                yes = true;
            } else if (endsWith(in.id, "No")) {
                flag = in.id.substr(0, in.id.size() - 2);
            }
            // An identifier with neither ending, or made of the ending alone, leaves the flag name
            // empty and is passed over.
            if (flag.empty() || !flagExists(flag)) continue;
            // Of a pair, the button that agrees with the flag is ticked. With childCare false,
            // "childCareNo" passes (false equals false) and "childCareYes" is skipped.
            if (getFlag(flag) != yes) continue;
            ch.checked = true;
        } else {
            continue;
        }
        patch.inputs.push_back(ch);
    }
    return patch;
}

} // namespace t1::interview
