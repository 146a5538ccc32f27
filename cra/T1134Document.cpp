// The T1134 bodies of the filing document: the summary with its key table
// and lists, then one supplement per foreign affiliate, each filled from a
// template of the help folder through the forms' getters (forms/foreign).
// The key table is walked first, once for the reporting entities and once
// for the affiliates; that numbers the rows every later reference shows.
#include "cra/Builder.h"

#include "forms/foreign/T11341.h"
#include "forms/foreign/T1134.h"
#include "forms/foreign/T1134Accessors.h"
#include "forms/foreign/T1134KEY.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

#include <vector>

namespace t1::cra {

namespace {

// Fills `templateName` over one copy into a new element `element` of `parent`.
void fill(Builder& b, xmlNode* parent, const char* templateName, FormData& copy) {
    if (b.readXMLSFD(templateName)) b.createXMLSFD2(b.rootNodeSFD(), parent, copy);
}

std::vector<FormData*> copiesOf(const char* form) {
    Taxpayer* tp = taxpayerAt(currTaxpayer);
    FormBase* d = tp ? tp->form(form) : nullptr;
    return d && !d->internalField ? d->formDatas : std::vector<FormData*>{};
}

// The summary's own copies of one of its sub-forms, in order.
std::vector<FormData*> subCopies(FormData& summary, const char* form) {
    auto* owner = dynamic_cast<FormDataSup*>(&summary);
    const FormDataSup::SubFormList* list = owner ? owner->subFormList(form) : nullptr;
    return list ? *list : std::vector<FormData*>{};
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
    for (const char* list : {"T1134s21", "T1134s22", "T1134s25"})
        for (FormData* c : subCopies(summary, "T1134s2")) fill(b, s, list, *c);
    for (FormData* c : subCopies(summary, "T1134s3")) fill(b, s, "T1134s31", *c);
}

// One supplement per copy that names its affiliate.
void writeSupplements(Builder& b, xmlNode* parent) {
    t1134::supplementSeqNum() = 0;
    for (FormData* c : copiesOf(FormT11341::kName)) {
        const FieldData* name = c->field("fa_name");
        if (!name || name->value.empty()) continue;
        ++t1134::supplementSeqNum();
        xmlNode* s = b.newElement("t1134", "Supplement");
        xmlAddChild(parent, s);
        fill(b, s, "T1134Sup", *c);
    }
}

} // namespace

void installT1134Writers(ForeignWriters& w) {
    w.t1134Summary = writeSummary;
    w.t1134Supplement = writeSupplements;
}

} // namespace t1::cra
