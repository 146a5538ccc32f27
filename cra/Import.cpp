#include "cra/Import.h"

#include "document/EntryCheck.h"
#include "document/ReFile.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "document/XmlSafe.h"
#include "forms/FormRules.h"
#include "forms/federal/ID.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "model/TypedText.h"
#include "platform/Platform.h"

#include <libxml/HTMLtree.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <map>
#include <set>

namespace t1::cra {

namespace {

constexpr const char* kImportForms[] = {"CARRY", "LOSS", "T657", "S7"};
// A value is shown in a message up to this many characters.
constexpr size_t kShownValue = 40;

// The slip form a page's word (less "Slip") names.
std::string slipFormOf(const std::string& word) {
    static const std::map<std::string, std::string> kNames = {{"T4AOAS", "T4A(OAS)"},
                                                              {"T4AP", "T4A(P)"},
                                                              {"RRSPContributionReceipt", "RRSP(R)"},
                                                              {"ManitobaRentAssist", "RENTASST"},
                                                              {"PRPP", "PRPP(R)"}};
    auto it = kNames.find(word);
    return it == kNames.end() ? word : it->second;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string tagOf(const xmlNode* n) { return n && n->name ? lower(reinterpret_cast<const char*>(n->name)) : ""; }
bool isTag(const xmlNode* n, const char* tag) { return n && n->type == XML_ELEMENT_NODE && tagOf(n) == tag; }

std::string textOf(xmlNode* n) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return s;
}

// The piece of `s` up to its first `sep` (all of it when none), taken off
// `s`, which keeps what follows that `sep`; read in place. `found` tells
// whether there was one.
std::string_view takePiece(std::string_view& s, char sep, bool* found = nullptr) {
    const size_t k = s.find(sep);
    const std::string_view piece = s.substr(0, k);
    s = k == std::string_view::npos ? std::string_view() : s.substr(k + 1);
    if (found) *found = k != std::string_view::npos;
    return piece;
}

// What a slip entry's description may hold before it is written out as
// its key: no more nodes than the key's bound in characters could hold the
// markup of (each node but a text writes four characters or more, and a
// text stands only between two others), and no more bytes of text and
// values than the key could keep were they blanks by the ten thousand. An
// entry's description holds those of the entries nested in it: each is
// written out no further than this.
constexpr size_t kKeyNodes = 4 * kMaxEntryCharacters;
constexpr size_t kKeyText = 16 * kBytesPastTheEntryBound;

// Whether the markup below `top` is past those bounds, seen without
// writing it out.
bool pastTheKeyBounds(const xmlNode* top) {
    size_t nodes = 0, text = 0;
    const auto holds = [&](const xmlChar* content) {
        if (content) text += strnlen(reinterpret_cast<const char*>(content), kKeyText + 1 - text);
        return text <= kKeyText;
    };
    for (const xmlNode* at = top->children; at; at = nextInDocumentOrder(at, top)) {
        if (++nodes > kKeyNodes || !holds(at->content)) return true;
        if (at->type == XML_ELEMENT_NODE)
            for (const xmlAttr* a = at->properties; a; a = a->next)
                for (const xmlNode* v = a->children; v; v = v->next)
                    if (!holds(v->content)) return true;
    }
    return false;
}

// A slip entry's key: the markup of its fourth child node's content, with
// spaces removed and line breaks written "|". False (the key left empty)
// when it would hold more than kMaxEntryCharacters characters, more than
// the return keeps of a slip's description.
bool slipKey(xmlNode* entry, std::string& key) {
    key.clear();
    xmlNode* fourth = entry->children;
    for (int i = 1; fourth && i < 4; ++i) fourth = fourth->next;
    if (fourth && pastTheKeyBounds(fourth)) return false;
    std::string html;
    for (xmlNode* c = fourth ? fourth->children : nullptr; c; c = c->next) {
        xmlBuffer* buf = xmlBufferCreate();
        htmlNodeDump(buf, c->doc, c);
        html += reinterpret_cast<const char*>(xmlBufferContent(buf));
        xmlBufferFree(buf);
    }
    if (fourth && fourth->type == XML_TEXT_NODE) {
        if (fourth->content && strnlen(reinterpret_cast<const char*>(fourth->content), kKeyText + 1) > kKeyText)
            return false;
        html = textOf(fourth);
    }
    for (char ch : html) {
        if (ch == ' ') continue;
        key += ch == '\n' ? '|' : ch;
    }
    if (characterCount(key) <= kMaxEntryCharacters) return true;
    key.clear();
    return false;
}

// The first line of a node's text (up to its first line break), read no
// further than it needs: at most kFirstLine bytes of it, found in at most
// kFirstLineNodes nodes (elements that hold no text, line breaks by the
// hundred thousand, are walked over too). A line that long names no slip.
constexpr size_t kFirstLine = 4096;
constexpr size_t kFirstLineNodes = 4096;
std::string firstLineOf(const xmlNode* n) {
    std::string line;
    if (!n) return line;
    // The nodes below `n` in document order, without recursion.
    size_t nodes = 0;
    for (const xmlNode* at = n; at && line.size() < kFirstLine && nodes++ < kFirstLineNodes;) {
        if ((at->type == XML_TEXT_NODE || at->type == XML_CDATA_SECTION_NODE) && at->content) {
            const std::string_view text(reinterpret_cast<const char*>(at->content));
            const size_t end = text.find('\n');
            line.append(text.substr(0, std::min(end, kFirstLine - line.size())));
            if (end != std::string_view::npos) break;
        }
        at = nextInDocumentOrder(at, n);
    }
    return line;
}

int childCount(const xmlNode* n) {
    int k = 0;
    for (const xmlNode* c = n->children; c; c = c->next) ++k;
    return k;
}

FieldData* firstCopyField(const std::string& form, const std::string& field) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    FormData* c = def ? def->copy(0) : nullptr;
    return c ? c->field(field) : nullptr;
}

bool writable(const std::string& field) { return field != "AFRMsg" && field != "CRATDDHTML" && !field.empty(); }

bool numericField(const FieldData& f) {
    return f.fieldType == kMoney || f.fieldType == kNumber || f.fieldType == kPercent;
}

// A value as a message shows it: at most kShownValue bytes, never half a
// character.
std::string shown(const std::string& value) {
    if (value.size() <= kShownValue) return value;
    size_t n = kShownValue;
    while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
    return value.substr(0, n) + "...";
}

struct Op {
    enum Kind { NewSlip, Store, RateError } kind = Store;
    std::string form, field, value, key;
    bool keyTooLong = false;   // (a new slip) its key is past what the return keeps
    bool add = false;
    bool slipField = false;
    int slip = -1;          // the slip entry the op belongs to (-1: none)
};

// Reads the page into the list of what to do, checking every target.
class Planner {
public:
    // Numbers the page's selection lists and rate boxes in document order,
    // as the window reports the person's ticks and rates.
    Planner(const PageInputs& in, xmlNode* body) : inputs_(in) { number(body); }
    std::vector<Op> ops;
    std::string refusal;
    bool ticked = false;

    void walk(xmlNode* p) {
        for (xmlNode* c = p->children; c && refusal.empty(); c = c->next) {
            if (c->type == XML_TEXT_NODE) {
                const std::string t = textOf(c);
                if (t == "Slips") inSlip_ = true;
                else if (t == "Summary") inSlip_ = false;
                continue;
            }
            if (c->type != XML_ELEMENT_NODE) continue;
            const std::string tag = tagOf(c);
            if (tag == "ol" || tag == "ul") {
                if (!c->children) continue;
                xmlNode* li = c->children;
                if (isTag(li, "li") && isTag(li->children, "input")) {
                    const size_t idx = lists_[c];
                    const bool on = idx < inputs_.ticked.size() ? bool(inputs_.ticked[idx])
                                                               : xmlHasProp(li->children, BAD_CAST "checked") != nullptr;
                    if (!on) continue;
                    ticked = true;
                }
            }
            if (tag == "span" && c->children && isTag(c->children->next, "input")) {
                const size_t idx = rates_[c];
                const std::string value =
                    idx < inputs_.rates.size() ? inputs_.rates[idx] : attrOr(c->children->next, "value");
                if (!trim(value).empty()) {
                    if (isNumeric(trim(value))) rate_ = numberOf(trim(value));
                    else {
                        Op e;
                        e.kind = Op::RateError;
                        e.form = slipName_;
                        e.slip = slip_;
                        ops.push_back(e);
                        return;   // the rest of this element is not read
                    }
                }
            }
            const std::string titled = attrOr(c, "title");
            const std::string_view title = trimView(titled);
            bool entry = false;
            if (!title.empty()) carryOut(title);
            else if (inSlip_ && tag == "li") entry = slipEntry(c, p);
            if (!refusal.empty()) return;
            // Inside a slip entry everything, a form's field too, goes with
            // the slip: a declined slip stores none of it.
            const int outer = entry_;
            if (entry) entry_ = slip_;
            walk(c);
            entry_ = outer;
        }
    }

private:
    const PageInputs& inputs_;
    std::map<const xmlNode*, size_t> lists_, rates_;

    void number(xmlNode* n) {
        for (xmlNode* c = n ? n->children : nullptr; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            const std::string tag = tagOf(c);
            if ((tag == "ol" || tag == "ul") && isTag(c->children, "li") && isTag(c->children->children, "input"))
                lists_.emplace(c, lists_.size());
            if (tag == "span" && c->children && isTag(c->children->next, "input")) rates_.emplace(c, rates_.size());
            number(c);
        }
    }
    // The first word of a list's first item, which names the slip its
    // entries are: read once for each list, not once for each entry (a
    // list's entries may hold lists of their own, read between them).
    std::map<const xmlNode*, std::string> words_;
    const std::string& firstWordOf(const xmlNode* list) {
        auto [at, added] = words_.try_emplace(list);
        if (added) {
            const std::string first = firstLineOf(list->children);
            const std::string_view line = trimView(first, " \t\r");
            at->second = std::string(line.substr(0, line.find(' ')));
        }
        return at->second;
    }
    bool inSlip_ = false;         // a fresh walk starts outside the slips
    std::string slipName_;
    int slip_ = -1;
    int entry_ = -1;              // the slip entry being walked (-1: none)
    double rate_ = 0;
    int slips_ = 0;
    std::map<std::string, int> slipsOf_;        // slip entries met, by form
    std::map<std::string, double> sums_;        // what a field holds once the ops before are done

    bool slipEntry(xmlNode* c, xmlNode* p) {
        if (childCount(c) < 4) return false;
        const std::string& word = firstWordOf(p);
        if (word.size() <= 4 || word.compare(word.size() - 4, 4, "Slip") != 0) return false;
        const std::string form = slipFormOf(word.substr(0, word.size() - 4));
        if (!isImportSlip(form)) {
            refusal = "The downloaded page names the slip \"" + form + "\", which an import does not fill.";
            return false;
        }
        if (++slips_ > kMaxImportSlips) {
            refusal = "The downloaded page holds more than " + std::to_string(kMaxImportSlips) +
                      " slips; no more can be imported at once.";
            return false;
        }
        slipName_ = form;
        rate_ = 0;
        Op o;
        o.kind = Op::NewSlip;
        o.form = form;
        o.keyTooLong = !slipKey(c, o.key);
        o.slip = ++slip_;
        ops.push_back(o);
        ++slipsOf_[form];
        return true;
    }

    // Where a value goes, as a message names it: "S7.RRSPLimit", or for a
    // slip "T4.box14 (the page's T4 slip 2)".
    std::string placeOf(const Op& o) const {
        std::string at = o.form + "." + o.field;
        if (o.slipField) {
            auto n = slipsOf_.find(o.form);
            at += " (the page's " + o.form + " slip " + std::to_string(n == slipsOf_.end() ? 1 : n->second) + ")";
        }
        return at;
    }

    // The check a typed entry gets: a field the program fills is refused,
    // and so is a value that the field's entry check refuses: the value as
    // the page gives it, converted at the slip's rate (a money field), and
    // for an add the sum it makes. Sets the refusal; true when passed.
    bool entryAccepted(Op& o, FieldData& f, double rate) {
        if (!typedByUser(f)) {
            refusal = "The downloaded page puts a value into " + placeOf(o) + ", which the program fills in itself.";
            return false;
        }
        o.value = trim(o.value, " \t\r\n");
        const std::string key = o.slipField ? std::to_string(o.slip) + ":" + o.field : o.form + "." + o.field;
        std::string text = o.value;
        std::string why = entryCheck(f, text);
        if (why.empty() && rate != 0 && f.fieldType == kMoney && !o.value.empty()) {
            o.value = text = fmtF(numberOf(o.value) * rate);
            why = entryCheck(f, text);
        }
        if (why.empty() && o.add && numericField(f)) {
            auto at = sums_.find(key);
            const double before = at != sums_.end() ? at->second
                                  : o.slipField     ? 0.0
                                                    : getFieldValue(o.field, o.form, 0).num();
            text = fmtF(before + numberOf(o.value));
            why = entryCheck(f, text);
        }
        if (!why.empty()) {
            refusal = "The downloaded page's value \"" + shown(text) + "\" for " + placeOf(o) +
                      " is refused: " + why;
            return false;
        }
        if (numericField(f)) sums_[key] = numberOf(text);
        return true;
    }

    // The title's items ("|" between them) are read in place, one at a
    // time: "target=value" or "target+value", the value up to a further
    // "=" or "+"; a target is "FORM.field", or a slip's field.
    void carryOut(std::string_view title) {
        while (!title.empty()) {
            std::string_view item = takePiece(title, '|');
            if (item.empty()) continue;
            const bool add = item.find('=') == std::string_view::npos;
            bool valued = false;
            std::string_view target = takePiece(item, add ? '+' : '=', &valued);
            if (!valued) continue;   // neither a set nor an add
            const std::string_view value = takePiece(item, add ? '+' : '=');
            bool dotted = false;
            const std::string_view first = takePiece(target, '.', &dotted);
            const bool formField = dotted && target.find('.') == std::string_view::npos;
            Op o;
            o.add = add;
            o.value = value;
            if (formField) {
                o.form = first;
                o.field = target;
                o.slip = entry_;
            } else {
                if (!inSlip_ || slip_ < 0) continue;
                o.form = slipName_;
                o.field = first;
                o.slipField = true;
                o.slip = slip_;
            }
            FieldData* f = firstCopyField(o.form, o.field);
            const bool allowed = o.slipField ? isImportSlip(o.form) : isImportForm(o.form);
            if (!allowed || !f || !writable(o.field)) {
                refusal = "The downloaded page names " + o.form + "." + o.field +
                          ", which an import does not fill.";
                return;
            }
            if (!entryAccepted(o, *f, inSlip_ ? rate_ : 0)) return;
            if (ops.size() >= kMaxImportItems) {
                refusal = "The downloaded page holds more values than an import takes at once.";
                return;
            }
            ops.push_back(std::move(o));
        }
    }
};

bool askDuplicate(const std::string& form, int number) {
    const std::string body = "Slip " + form + " (" + std::to_string(number) +
                             ") in your tax return has already been created by importing CRA data.\n\n"
                             "Please confirm to create another " + form + " based on the same CRA data.";
    return platform::alerts().runAlert("", " ", body, {"Yes", "No"}) == 0;
}

void store(const std::string& form, const std::string& field, int copy, const Op& o,
           std::vector<std::string>& told) {
    std::string value = o.value;
    if (o.add) value = fmtF(numberOf(o.value) + getFieldValue(field, form, copy).num());
    setFieldValue(value, field, form, copy);
    if (std::string full = applyAutoFillNotes(form, field, o.value, copy); !full.empty())
        told.push_back(std::move(full));
}

} // namespace

bool isImportForm(std::string_view form) {
    return std::any_of(std::begin(kImportForms), std::end(kImportForms), [&](const char* f) { return form == f; });
}
bool isImportSlip(std::string_view form) {
    if (!isInformationSlip(form)) return false;
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    FormData* first = def ? def->copy(0) : nullptr;
    return first && first->field("CRATDDHTML");
}

ImportOutcome importDownloadPage(std::string_view html, const PageInputs& inputs, const DuplicateQuestion& ask) {
    ImportOutcome out;
    Taxpayer* tp = currentReturn();
    // Read under the budget of every read from outside: the count before
    // the parse (the parser's time grows with the square of one element's
    // attributes, and its memory with the elements and attributes in all),
    // then what the parse makes, its time and its memory as it runs.
    XmlParse parsed = parseOutsideHtml(html, "import.html");
    const auto refuse = [&](const std::string& why) {
        out.refused = true;
        out.messages.push_back("The downloaded page cannot be read" + why);
        return out;
    };
    switch (parsed.status) {
    case XmlStatus::Ok: break;
    case XmlStatus::Invalid:
        return refuse(": an element of it carries more than " + std::to_string(kMaxAttributesOfOneElement) +
                      " attributes, more than any page of a download holds. Nothing was imported.");
    case XmlStatus::TooMany:
        return refuse(": it holds more than " + std::to_string(kMaxElementsOfOutsideXml) + " elements or " +
                      std::to_string(kMaxAttributesOfOutsideXml) +
                      " attributes, more than any page of a download holds. Nothing was imported.");
    case XmlStatus::OverBudget:
        return refuse(": it is more than this program reads (" + overBudgetReason("page of a download") +
                      "). Nothing was imported.");
    default: return refuse(".");
    }
    if (!tp) return refuse(".");
    XmlDocPtr owner = std::move(parsed.doc);
    xmlDoc* doc = owner.get();
    xmlNode* body = nullptr;
    for (xmlNode* n = xmlDocGetRootElement(doc); n && !body; n = n->children)
        for (xmlNode* c = n; c; c = c->next)
            if (isTag(c, "body")) {
                body = c;
                break;
            }
    Planner plan(inputs, body);
    if (body) plan.walk(body);
    // A slip's key is kept with its copy, and a return's text holds no more
    // than a typed one.
    std::map<std::string, int> slipsOf;
    for (const Op& o : plan.ops) {
        if (o.kind != Op::NewSlip || !plan.refusal.empty()) continue;
        const int number = ++slipsOf[o.form];
        if (o.keyTooLong)
            plan.refusal = "The downloaded page describes its " + o.form + " slip " + std::to_string(number) +
                           " in more than " + kMaxEntryCharactersText +
                           " characters, more than the return keeps of a slip's description.";
    }
    if (!plan.refusal.empty()) {
        out.refused = true;
        out.messages.push_back(plan.refusal + " Nothing was imported.");
        return out;
    }
    out.ticked = plan.ticked;
    if (!plan.ticked) return out;

    const DuplicateQuestion& question = ask ? ask : DuplicateQuestion(askDuplicate);
    std::set<int> declined;
    std::map<int, int> copyOf;   // slip entry -> copy index
    {
        BatchRecalc batch;
        for (const Op& o : plan.ops) {
            if (o.slip >= 0 && declined.count(o.slip)) continue;
            FormBase* def = tp->form(o.form);
            if (o.kind == Op::NewSlip) {
                const int pos = tp->formList.indexOf(o.form);
                const bool inUse = pos >= 0 && tp->formList.getFormUsed(pos);
                bool create = true;
                if (inUse && !session().CCRAEPS)
                    for (size_t i = 0; i < def->formDatas.size() && create; ++i)
                        if (getFieldValue("CRATDDHTML", o.form, static_cast<int>(i)).str() == o.key)
                            create = question(o.form, static_cast<int>(i) + 1);
                if (!create) {
                    declined.insert(o.slip);
                    continue;
                }
                tp->addForm(o.form);
                const int index = static_cast<int>(def->formDatas.size()) - 1;
                copyOf[o.slip] = index;
                setFieldValue(o.key, "CRATDDHTML", o.form, index);
                ++out.slips;
            } else if (o.kind == Op::RateError) {
                out.messages.push_back("Currency rate must be a number. " + o.form + " is not imported.");
                if (copyOf.count(o.slip)) setFieldValue("", "CRATDDHTML", o.form, copyOf[o.slip]);
            } else if (o.slipField) {
                store(o.form, o.field, copyOf[o.slip], o, out.messages);
            } else {
                const int pos = tp->formList.indexOf(o.form);
                if (pos >= 0 && !tp->formList.getFormUsed(pos) && tp->formList.getFormType(pos) != "D")
                    tp->addForm(o.form);
                store(o.form, o.field, 0, o, out.messages);
            }
        }
    }
    const std::string today = todayText();
    if (!getFieldValue("returnNetfiled", "ID").str().empty()) setFieldValue(today, "returnAmended", "ID");
    setFieldValue("Done", "AFRFlag", "ID");
    setFieldValue(today, "AFRDate", "ID");
    if (thisWorkBook) thisWorkBook->saved = false;
    platform::navigator().generateFormList();
    platform::formView().refresh();
    return out;
}

} // namespace t1::cra
