// The T1134 bodies of the filing document: the summary with its key table
// and lists, then one supplement per foreign affiliate with its sections, each filled from a
// template of the help folder through the forms' getters (forms/foreign).
// The key table is walked first, once for the reporting entities and once
// for the affiliates; that numbers the rows every later reference shows.
#include "cra/Builder.h"

#include "forms/foreign/T11341.h"
#include "forms/foreign/T1134.h"
#include "forms/foreign/T1134Accessors.h"
#include "forms/foreign/T1134KEY.h"
#include "forms/foreign/T1134s1.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <initializer_list>
#include <vector>

namespace t1::cra {

namespace {

// Fills `templateName` over one copy into a new element `element` of `parent`.
void fill(Builder& b, xmlNode* parent, const char* templateName, FormData& copy) {
    if (b.readXMLSFD(templateName)) b.createXMLSFD2(b.rootNodeSFD(), parent, copy);
}

std::vector<FormData*> copiesOf(const char* form) {
    Taxpayer* tp = taxpayerAt(session().currTaxpayer);
    FormBase* d = tp ? tp->form(form) : nullptr;
    return d && !d->internalField ? d->formDatas : std::vector<FormData*>{};
}

// The own copies of one of a copy's sub-forms (the summary's, a supplement's), in order.
std::vector<FormData*> subCopies(FormData& owner, const char* form) {
    auto* sup = dynamic_cast<FormDataSup*>(&owner);
    const FormDataSup::SubFormList* list = sup ? sup->subFormList(form) : nullptr;
    return list ? *list : std::vector<FormData*>{};
}

// The element a walk appended last (where the next walks nest).
xmlNode* lastChild(xmlNode* n) { return n ? xmlGetLastChild(n) : nullptr; }

// Walks `templateName` over each copy of `copies` into `parent`.
void fillEach(Builder& b, xmlNode* parent, const char* templateName, const std::vector<FormData*>& copies) {
    for (FormData* c : copies) fill(b, parent, templateName, *c);
}

// Section 3.A, the reporting entities of a group filing, then the other
// information of every entity (written for one entity as well).
void writeReportingEntities(Builder& b, xmlNode* s, FormData& summary) {
    const std::vector<FormData*> group = subCopies(summary, FormT1134s1::kName);
    const FieldData* isGroup = summary.field("group");
    if (isGroup && !isGroup->value.empty()) {
        const std::vector<FormData*> all = copiesOf(FormT1134s1::kName);
        if (!all.empty()) {
            fill(b, s, "T1134s1", *all.front());
            xmlNode* g = lastChild(s);
            fillEach(b, g, "T1134s11", all);
            for (const char* kind : {"T1134s12", "T1134s13", "T1134s14"}) fillEach(b, g, kind, group);
        }
    }
    fillEach(b, s, "T1134s15", group);
}

void writeSummary(Builder& b, xmlNode* parent) {
    std::vector<FormData*> summaries = copiesOf(FormT1134::kName);
    if (summaries.empty()) return;
    FormData& summary = *summaries.front();
    xmlNode* s = b.newElement("t1134", "Summary");
    xmlAddChild(parent, s);
    fill(b, s, "T1134Sum", summary);
    const std::vector<FormData*> keys = copiesOf(FormT1134KEY::kName);
    t1134::seqNum() = 0;
    for (FormData* k : keys) fill(b, s, "T1134KeyRE", *k);
    t1134::seqNum() = 0;
    for (FormData* k : keys) fill(b, s, "T1134KeyFA", *k);
    fill(b, s, "T1134Sum1", summary);
    writeReportingEntities(b, s, summary);
    fill(b, s, "T1134Sum2", summary);
    for (const char* list : {"T1134s21", "T1134s22", "T1134s23", "T1134s24", "T1134s25"})
        fillEach(b, s, list, subCopies(summary, "T1134s2"));
    fillEach(b, s, "T1134s31", subCopies(summary, "T1134s3"));
}

// Walks `templateName` over one copy into `parent` and answers the element
// the walk appended last, where the next walks nest; nullptr when it
// appended nothing (the template could not be read), so nothing nests in
// an element of another section.
xmlNode* openSection(Builder& b, xmlNode* parent, const char* templateName, FormData& copy) {
    if (!parent) return nullptr;
    xmlNode* before = lastChild(parent);
    fill(b, parent, templateName, copy);
    xmlNode* last = lastChild(parent);
    return last != before ? last : nullptr;
}

// Walks each template of `templates` in turn over every copy of `copies`
// into `parent` (one pass per template): nothing when there is no parent.
void fillPasses(Builder& b, xmlNode* parent, std::initializer_list<const char*> templates,
                const std::vector<FormData*>& copies) {
    if (!parent) return;
    for (const char* t : templates) fillEach(b, parent, t, copies);
}

bool ticked(const FormData& supplement, const char* name) {
    const FieldData* f = supplement.field(name);
    return f && !f->value.empty();
}
bool controlled(const FormData& supplement) { return ticked(supplement, "fa_controlled_fa_yes"); }

// Section 1.B (shareholdings) within its own element, then sections 1.C
// (other information) and 1.D (foreign affiliate dumping), each group over
// every copy of its section in turn.
void writeShareholdings(Builder& b, xmlNode* s, FormData& supplement) {
    xmlNode* holdings = openSection(b, s, "T11341s1", supplement);
    fillPasses(b, holdings, {"T11341s11", "T11341s12", "T11341s13", "T11341s14"}, subCopies(supplement, "T11341s1"));
    fillPasses(b, s, {"T11341s21", "T11341s22"}, subCopies(supplement, "T11341s2"));
}

// Section 3.A of Part II (surplus accounts, then the upstream loans) and,
// for a controlled affiliate, section 3.B (transactions), each nested in
// the elements the supplement's own templates open.
void writeSurplusAndTransactions(Builder& b, xmlNode* l, FormData& supplement) {
    xmlNode* surplus = openSection(b, l, "T1134Sup1", supplement);
    const std::vector<FormData*> accounts = subCopies(supplement, "T11341s3");
    fillPasses(b, surplus, {"T11341s31", "T11341s32", "T11341s33", "T11341s34"}, accounts);
    if (surplus) fill(b, surplus, "T1134Sup2", supplement);
    fillPasses(b, surplus, {"T11341s35"}, accounts);

    if (!controlled(supplement)) return;
    const std::vector<FormData*> transactions = subCopies(supplement, "T11341s4");
    xmlNode* c3 = openSection(b, l, "T1134Sup3", supplement);
    fillPasses(b, lastChild(c3), {"T11341s41"}, transactions);
    xmlNode* d4 = openSection(b, c3, "T1134Sup4", supplement);
    fillPasses(b, d4, {"T11341s42"}, transactions);
    if (d4) fill(b, d4, "T1134Sup5", supplement);
    fillPasses(b, c3, {"T11341s43"}, transactions);
    if (c3) fill(b, c3, "T1134Sup6", supplement);
    fillPasses(b, c3, {"T11341s44"}, transactions);
}

// Part III of a controlled affiliate (gross revenue, participating
// percentages, foreign accrual property income), the recharacterisation
// of its income (questions 4.1 and 4.2) and what information is not
// available. An affiliate that is not controlled reports questions 4.1 and
// 4.2 only when both were answered no.
void writeIncome(Builder& b, xmlNode* l, FormData& supplement) {
    if (controlled(supplement)) {
        xmlNode* c7 = openSection(b, l, "T1134Sup7", supplement);
        fillPasses(b, c7, {"T11341s51"}, subCopies(supplement, "T11341s5"));
        if (c7) fill(b, c7, "T1134Sup8", supplement);
        fill(b, l, "T1134Sup9", supplement);
    } else if (ticked(supplement, "property_to_active_income_no") &&
               ticked(supplement, "business_to_active_income_no")) {
        fill(b, l, "T1134Sup9", supplement);
    }
    fill(b, l, "T1134Sup10", supplement);
}

// One supplement per copy that names its affiliate, numbered over those:
// the summary's count of supplements counts the same copies, and a copy
// without an affiliate has none to report on.
void writeSupplements(Builder& b, xmlNode* parent) {
    t1134::supplementSeqNum() = 0;
    for (FormData* c : copiesOf(FormT11341::kName)) {
        if (!ticked(*c, "fa_name")) continue;
        ++t1134::supplementSeqNum();
        xmlNode* s = b.newElement("t1134", "Supplement");
        xmlAddChild(parent, s);
        fill(b, s, "T1134Sup", *c);
        writeShareholdings(b, s, *c);
        writeSurplusAndTransactions(b, s, *c);
        writeIncome(b, s, *c);
    }
}

} // namespace

void installT1134Writers(ForeignWriters& w) {
    w.t1134Summary = writeSummary;
    w.t1134Supplement = writeSupplements;
}

} // namespace t1::cra
