#include "review/Run.h"

#include "cra/Netfile.h"

#include "document/ReFile.h"
#include "document/XmlSafe.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "review/Chains.h"
#include "review/Rules.h"

#include <libxml/tree.h>

namespace t1::review {

ReviewRun& reviewRun() {
    static ReviewRun run;
    return run;
}

std::string summaryText(const ReviewList& list) {
    std::string s = "Error:  " + std::to_string(list.errorNum) + "      Review:  " + std::to_string(list.reviewNum);
    if (list.allTicked())
        return s + "\nPlease click button Done to confirm tax return is ready. You can then proceed to send your "
                   "tax return directly to CRA.";
    // What is asked speaks only of the kinds of row left to do.
    bool unticked = false;
    for (const Row& r : list.rows()) unticked |= !r.error && !r.ticked;
    if (list.errorNum == 0) return s + "\n\nPlease tick box Reviewed after verifying each \"Review\" item.";
    if (!unticked) return s + "\n\nPlease fix \"Error\" item.";
    return s + "\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying \"Review\" item.";
}

void buildFilingDocumentsForReview(cra::TemplateFindings& findings, int method) {
    // The document of the return shown, built in review mode: its failed
    // template checks come back as Error rows; nothing is written.
    cra::outputNetfileXML(method, session().currTaxpayer, findings);
}

void ReviewRun::runChain(std::span<const char* const> chain) {
    Review r(list);
    for (const char* name : chain) {
        RuleFn fn = findRule(name);
        if (!fn) continue;
        EPSPassed = fn(r);
        if (!EPSPassed) return;
    }
}

void ReviewRun::EPS() {
    list.clear();
    runChain(chainEPS());
}

void ReviewRun::EPS_netfile() { runChain(chainNetfile()); }

void ReviewRun::EPS_ReFile() { runChain(chainReFile()); }

void ReviewRun::storedCopyProblem(std::string_view form, bool missing) {
    (missing ? missing_ : damaged_).emplace(form);
}

void ReviewRun::tellStoredCopyProblems() {
    auto tell = [&](const std::string& what) {
        list.add_review_list(what +
                                 ", so the checks that compare with the filed return treat its fields as empty. Please "
                                 "check your changes against the return you filed.",
                             0, "ReFile", "ID");
    };
    for (const std::string& form : damaged_) tell("The copy of form " + form + " kept when this return was filed cannot be read");
    for (const std::string& form : missing_) tell("No copy of form " + form + " was kept when this return was filed");
    damaged_.clear();
    missing_.clear();
}

void ReviewRun::review_return() {
    FlagScope batch(inBatch, true);
    FlagScope running(running_, true);
    platform::status().info(kCheckingStatus);
    EPSPassed = true;
    list.reviewIndex = 0;
    damaged_.clear();
    missing_.clear();
    Taxpayer* tp = currentReturn();
    if (tp && !tp->returnReviewed) tp->reviewedList.clear();

    EPS();
    EPS_netfile();
    FormBase* id = tp ? tp->form("ID") : nullptr;
    FieldData* refile = id && id->copy(0) ? id->copy(0)->field("ReFile") : nullptr;
    if (refile && !refile->isEmpty()) {
        if (id->delFormData4ReFile.empty()) storedCopyProblem("ID", true);
        EPS_ReFile();
    }
    tellStoredCopyProblems();

    {
        FlagScope documents(inReview, true);
        list.clearAddedFields();
        buildFilingDocumentsForReview(list, 1);
        auto filled = [&](const char* form) {
            FormBase* d = tp ? tp->form(form) : nullptr;
            FieldData* f = d && !d->internalField && d->copy(0) ? d->copy(0)->field("individual") : nullptr;
            return f && !f->isEmpty();
        };
        if (filled("T1134")) buildFilingDocumentsForReview(list, 61);
        if (filled("T1135")) buildFilingDocumentsForReview(list, 11);
    }
    platform::status().info("");
    summary = summaryText(list);
    if (tp) tp->returnReviewed = true;
}

namespace {

bool countsAsZero(int type) {
    return type == kMoney || type == kNumber || type == kYear || type == kMonth || type == kDay;
}

std::string absentValue(FormBase* def, std::string_view field) {
    FormData* c = def ? def->copy(0) : nullptr;
    FieldData* f = c ? c->field(field) : nullptr;
    return f && countsAsZero(f->fieldType) ? "0" : "";
}

std::string withoutGroupSeparators(std::string v) {
    if (groupSep.empty()) return v;
    for (size_t p; (p = v.find(groupSep)) != std::string::npos;) v.erase(p, groupSep.size());
    return v;
}

} // namespace

std::string getFieldValue4ReFile(std::string_view field, std::string_view form, StoredCopy* status) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    auto say = [&](StoredCopy s) {
        if (status) *status = s;
        if (s == StoredCopy::Damaged && reviewRun().running())
            reviewRun().storedCopyProblem(form, false);
    };
    if (!def || def->delFormData4ReFile.empty()) {
        say(StoredCopy::NeverFiled);
        return absentValue(def, field);
    }
    // The document is the text after the list's first "=": the one copy
    // kept, as the list was read (a list of more is no document).
    const std::vector<DeletedCopy>& entries = def->delFormData4ReFile.entries();
    std::string more;
    if (entries.size() > 1) {
        more = def->delFormData4ReFile.text();
        more.erase(0, more.find('=') + 1);
    }
    const std::string_view xml = entries.size() > 1 ? std::string_view(more) : std::string_view(entries.front().xml);
    // Read once for as long as the form keeps it (each question read it
    // again).
    const std::shared_ptr<const KeptCopy> kept = keptCopy(*def, xml);
    if (kept->status != XmlStatus::Ok) {
        say(StoredCopy::Damaged);
        return {};
    }
    std::string value;
    bool found = false;
    for (const KeptField& f : kept->fields) {
        if (!f.named) {
            say(StoredCopy::Damaged);
            return {};
        }
        if (f.name != field) continue;
        value = f.text;
        found = true;
    }
    say(StoredCopy::Filed);
    if (!found) return absentValue(def, field);
    return withoutGroupSeparators(std::move(value));
}

} // namespace t1::review
