#include "tools/Driver.h"

#include "cra/Builder.h"
#include "cra/FindingsList.h"
#include "cra/Netfile.h"
#include "document/Couple.h"
#include "document/EntryCheck.h"
#include "document/ReFile.h"
#include "document/ReturnFile.h"
#include "document/Session.h"
#include "document/WorkBook.h"
#include "interview/Interview.h"
#include "linemaps/LineReader.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "planners/Plan.h"
#include "platform/Platform.h"
#include "print/Barcode.h"
#include "review/Run.h"

#include <cctype>
#include <utility>

namespace t1::driver {

namespace {

// Alerts answered at once; the last body is what the user would have seen.
class RecordingAlerts final : public platform::Alerts {
public:
    std::string lastBody;
    int runAlert(const std::string&, const std::string&, const std::string& body,
                 const std::vector<std::string>& buttons) override {
        lastBody = body;
        return buttons.empty() ? -1 : 0;
    }
};

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// The copy a reference names, adding copies (or switching the form on) as
// the navigator would; nullptr with a message when it cannot.
FormData* resolveCopy(const FieldRef& r, bool create, std::string& err) {
    Taxpayer* tp = taxpayerAt(r.ret - 1);
    FormBase* d = tp ? tp->form(r.form) : nullptr;
    if (!d) {
        err = "Unknown form: " + r.form;
        return nullptr;
    }
    if (r.copy > 0 && !d->formMultiFormData) {
        err = r.form + " can't have more than one copy.";
        return nullptr;
    }
    // A form built on first use has no fields until it is switched on: a
    // look at it switches it on, as opening it in the navigator does.
    if (!create && !d->internalField) {
        FormData* c = d->copy(static_cast<size_t>(r.copy));
        if (!c) err = "No copy " + std::to_string(r.copy) + " of form " + r.form;
        return c;
    }
    TaxpayerScope scope(r.ret - 1);
    int entry = tp->formList.indexOf(r.form);
    if (d->internalField) {
        if (entry < 0) {
            err = "Form " + r.form + " is not in the catalogue";
            return nullptr;
        }
        tp->addForm(r.form);
    }
    // A form that is not in use is switched on, so that what is set is part
    // of the return (and of a saved file).
    if (entry >= 0 && !tp->formList.getFormUsed(entry) && tp->formList.getFormType(entry) != "D")
        tp->addForm(r.form);
    while (static_cast<int>(d->formDatas.size()) <= r.copy) {
        size_t before = d->formDatas.size();
        bool usedBefore = entry >= 0 && tp->formList.getFormUsed(entry);
        tp->addForm(r.form);
        bool usedAfter = entry >= 0 && tp->formList.getFormUsed(entry);
        if (d->formDatas.size() == before && usedBefore == usedAfter) {
            err = "Cannot add a copy of form " + r.form;
            return nullptr;
        }
    }
    return d->copy(static_cast<size_t>(r.copy));
}

// The form view's answer to adding a child form on its own.
constexpr const char* kChildFormRefused =
    "You cannot directly add a child form (MOTOR, T1139 or T1175).\n\nTo add a child form, turn on the "
    "corresponding flag in its parent form (self-employment or rental).";

bool isChildForm(const FieldRef& r) {
    Taxpayer* tp = taxpayerAt(r.ret - 1);
    if (!tp) return false;
    const int entry = tp->formList.indexOf(r.form);
    return entry >= 0 && tp->formList.getFormType(entry) == "C";
}

} // namespace

bool parseRef(const std::string& spec, FieldRef& out, std::string& error) {
    size_t dot = spec.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= spec.size()) {
        error = "Malformed field reference: " + spec + " (expected FORM[#COPY][@RETURN].FIELD)";
        return false;
    }
    std::string head = spec.substr(0, dot);
    out = FieldRef{};
    out.field = spec.substr(dot + 1);
    size_t at = head.find('@');
    if (at != std::string::npos) {
        std::string r = head.substr(at + 1);
        if (r != "1" && r != "2") {
            error = "Return must be 1 or 2 in " + spec;
            return false;
        }
        out.ret = r == "2" ? 2 : 1;
        head = head.substr(0, at);
    }
    size_t hash = head.find('#');
    if (hash != std::string::npos) {
        std::string c = head.substr(hash + 1);
        if (!allDigits(c) || c.size() > 4) {
            error = "Copy must be a number in " + spec;
            return false;
        }
        out.copy = std::stoi(c);
        out.copyGiven = true;
        head = head.substr(0, hash);
    }
    if (head.empty()) {
        error = "Malformed field reference: " + spec;
        return false;
    }
    out.form = head;
    return true;
}

// "KIND FORM[#COPY][@2].FIELD: text" on one line (a Review row without the
// request to tick it).
std::string reviewLine(const review::Row& row, const review::ReviewList& list, int ret) {
    std::string text = row.text;
    if (!row.error && text.ends_with(review::kReviewTail)) text.resize(text.size() - review::kReviewTail.size());
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::string where = "?";
    if (FieldData* f = list.target(row.key)) {
        where = f->formName();
        const int copy = f->parent ? f->parent->copyIndex() : 0;
        if (copy > 0) where += "#" + std::to_string(copy);
        if (ret == 1) where += "@2";
        where += "." + std::string(f->fieldName);
    }
    return std::string(row.error ? "Error " : "Review ") + where + ": " + text + "\n";
}

int run(const std::vector<std::string>& args, std::string& out, std::string& err) {
    bool couple = false, lines = false, netfileCheck = false, barcode = false, review = false;
    std::string openPath, savePath, netfilePath, plan;
    std::string t1135Path, t1134Path;   // the bare foreign reporting documents
    struct Step {
        bool set;
        std::string ref;
        std::string text;
    };
    std::vector<Step> steps;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                err = a + " needs a value\n";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--couple") {
            couple = true;
        } else if (a == "--open") {
            if (!next(openPath)) return 2;
        } else if (a == "--save") {
            if (!next(savePath)) return 2;
            if (savePath.empty()) {
                err = "--save needs a file name\n";
                return 2;
            }
        } else if (a == "--set") {
            if (!next(v)) return 2;
            size_t eq = v.find('=');
            if (eq == std::string::npos) {
                err = "--set needs FORM.FIELD=TEXT: " + v + "\n";
                return 2;
            }
            steps.push_back({true, v.substr(0, eq), v.substr(eq + 1)});
        } else if (a == "--get") {
            if (!next(v)) return 2;
            steps.push_back({false, v, {}});
        } else if (a == "--lines") {
            lines = true;
        } else if (a == "--netfile") {
            if (!next(netfilePath)) return 2;
            if (netfilePath.empty()) {
                err = "--netfile needs a file name\n";
                return 2;
            }
        } else if (a == "--t1135" || a == "--t1134") {
            std::string& path = a == "--t1135" ? t1135Path : t1134Path;
            if (!next(path)) return 2;
            if (path.empty()) {
                err = a + " needs a file name\n";
                return 2;
            }
        } else if (a == "--netfile-check") {
            netfileCheck = true;
        } else if (a == "--barcode") {
            barcode = true;
        } else if (a == "--review") {
            review = true;
        } else if (a == "--plan") {
            if (!next(plan)) return 2;
            if (plan != "rrsp" && plan != "pension" && plan != "medical" && plan != "donation") {
                err = "--plan takes rrsp, pension, medical or donation: " + plan + "\n";
                return 2;
            }
        } else if (a == "-h" || a == "--help") {
            out = "usage: t1calc [--couple] [--open FILE] [--set 'FORM[#COPY][@RETURN].FIELD=TEXT']... "
                  "[--get 'FORM[#COPY][@RETURN].FIELD']... [--lines] [--netfile FILE] [--t1135 FILE] [--t1134 FILE] "
                  "[--netfile-check] "
                  "[--barcode] [--review] [--plan rrsp|pension|medical|donation] [--save FILE] [--print FILE.pdf]\n";
            return 0;
        } else {
            err = "Unknown argument: " + a + "\n";
            return 2;
        }
    }

    // The file is read and written at once, not kept open while a person
    // works on it: no lock to tell another window of.
    lockDocumentFiles(false);
    RecordingAlerts alerts;
    platform::Services saved = platform::services();
    platform::Services s = saved;
    s.alerts = &alerts;
    platform::install(s);
    struct Restore {
        platform::Services s;
        ~Restore() { platform::install(s); }
    } restore{saved};

    init_define();
    buildModel();
    // The interview's flags and pages, so a file keeps them through --save.
    interview::attach();
    thisWorkBook->Workbook_Open();
    // The file is read and written by the same code as File > Open and Save.
    auto said = [&](const std::string& fallback) {
        std::string m = alerts.lastBody.empty() ? fallback : alerts.lastBody;
        while (!m.empty() && m.back() == '\n') m.pop_back();
        return m + "\n";
    };
    if (!openPath.empty()) {
        if (!thisWorkBook->openFile(openPath)) {
            err += said("Cannot open " + openPath);
            return 2;
        }
        // What the file held that was not used (unknown forms and fields,
        // refused values) is told, but does not stop the run.
        if (!alerts.lastBody.empty()) err += said({});
        alerts.lastBody.clear();
    }
    if (!couple && openPath.empty()) session().taxpayerNumber = 1;
    // --couple adds the spouse's return as the application's "Add spouse
    // return" does, once the taxpayer's identification entries that lead
    // the steps are in (marital status, province of residence).
    auto formCouple = [&]() {
        if (!couple || session().taxpayerNumber == 2) return true;
        TaxpayerScope scope(0);
        const SpouseReturnCheck check = checkSpouseReturn();
        if (!check.refusal.empty()) {
            err += "Cannot add the spouse's return: " + check.refusal + "\n";
            return false;
        }
        if (thisWorkBook) thisWorkBook->maritalStatus = check.maritalCode;
        addSpouseReturn(check.maritalCode);
        return true;
    };

    for (const Step& st : steps) {
        FieldRef r;
        std::string e;
        if (!parseRef(st.ref, r, e)) {
            err += e + "\n";
            return 2;
        }
        if (!(st.set && r.ret == 1 && r.form == "ID") && !formCouple()) return 2;
        if (r.ret == 2 && session().taxpayerNumber != 2) {
            err += "The spouse's return (@2) needs --couple: " + st.ref + "\n";
            return 2;
        }
        if (st.set && isChildForm(r)) {
            err += std::string(kChildFormRefused) + "\n";
            return 2;
        }
        FormData* c = resolveCopy(r, st.set, e);
        if (!c) {
            err += e + "\n";
            return 2;
        }
        FieldData* f = c->field(r.field);
        if (!f) {
            err += "Unknown field: " + r.form + "." + r.field + "\n";
            return 2;
        }
        if (st.set && !typedByUser(*f)) {
            err += "Field " + r.field + " of form " + r.form + " is filled in by the program and can't be entered.\n";
            return 2;
        }
        if (st.set) {
            TaxpayerScope scope(r.ret - 1);
            platform::screen().copy = r.copy;
            alerts.lastBody.clear();
            const std::string before = f->dispValue;
            if (!applyUserEntry(*f, st.text)) {
                err += (alerts.lastBody.empty() ? "Entry refused: " + st.ref : alerts.lastBody) + "\n";
                return 2;
            }
            // Kept for an amended filing as the form view keeps it.
            if (f->dispValue != before) recordUserEdit(*f, before, r.form);
        } else {
            out += st.ref + "=" + f->value + "\n";
        }
    }
    if (!formCouple()) return 2;
    if (!plan.empty()) {
        TaxpayerScope scope(0);
        std::string refusal;
        if (!planners::runPlan(plan, out, refusal)) {
            err += refusal + "\n";
            return 2;
        }
        if (!refusal.empty()) err += refusal + "\n";
    }
    // The lines the filing document would carry, in its order: the
    // taxpayer's, then the spouse's marked "@2".
    if (lines)
        for (int ret = 0; ret < session().taxpayerNumber; ++ret)
            if (const Taxpayer* tp = taxpayerAt(ret))
                for (const linemaps::FiledLine& l : linemaps::filedLines(*tp))
                    out += l.code + (ret == 1 ? "@2=" : "=") + l.value + "\n";
    // The review of each return: its findings, Errors first.
    if (review)
        for (int ret = 0; ret < session().taxpayerNumber; ++ret) {
            TaxpayerScope scope(ret);
            review::ReviewRun& run = review::reviewRun();
            run.review_return();
            for (const review::Row& row : run.list.rows()) out += reviewLine(row, run.list, ret);
        }
    // The template checks the review would add: the NETFILE return's, and
    // the T1135's and T1134's when they are filled; the spouse's marked "@2".
    if (netfileCheck)
        for (int ret = 0; ret < session().taxpayerNumber; ++ret) {
            cra::FindingsList findings;
            cra::outputNetfileXML(1, ret, findings);
            const Taxpayer* tp = taxpayerAt(ret);
            auto used = [&](const char* form) { return tp && !linemaps::textOf(*tp, "individual", form).empty(); };
            if (used("T1135")) cra::outputNetfileXML(11, ret, findings);
            if (used("T1134")) cra::outputNetfileXML(61, ret, findings);
            for (const cra::Finding& f : findings.rows())
                out += (ret == 1 ? "@2 " : "") + cra::FindingsList::line(f) + "\n";
        }
    // The bare NETFILE document of the taxpayer's return, validated.
    if (!netfilePath.empty()) {
        alerts.lastBody.clear();
        if (cra::writeBareDocument(1, 0, netfilePath) != 0) {
            err += said("Cannot write the NETFILE document " + netfilePath);
            return 2;
        }
    }
    // The bare T1135 and T1134 documents of the taxpayer's return, validated,
    // as the Create Netfile commands for those forms write them.
    const std::pair<const std::string*, int> foreign[] = {{&t1135Path, cra::kT1135Create},
                                                          {&t1134Path, cra::kT1134Create}};
    for (const auto& [path, code] : foreign) {
        if (path->empty()) continue;
        const char* form = code == cra::kT1135Create ? "T1135" : "T1134";
        const Taxpayer* tp = taxpayerAt(0);
        if (!tp || linemaps::textOf(*tp, "individual", form).empty()) {
            err += std::string("Form ") + form + " is not used in the tax return.\n";
            return 2;
        }
        alerts.lastBody.clear();
        if (cra::writeBareDocument(code, 0, *path) != 0) {
            err += said(std::string("Cannot write the ") + form + " document " + *path);
            return 2;
        }
    }
    // The text of the return's 2D barcode, before it is cut for printing;
    // the spouse's marked "@2=".
    if (barcode)
        for (int ret = 0; ret < session().taxpayerNumber; ++ret) {
            alerts.lastBody.clear();
            std::optional<std::string> text = print::returnBarcodeText(ret);
            if (!text) {
                err += said("No barcode");
                return 2;
            }
            out += (ret == 1 ? "@2=" : "") + *text + "\n";
        }
    if (!savePath.empty()) {
        alerts.lastBody.clear();
        // No one to ask: a file another program changed since --open read
        // it is left as it is.
        if (!writeXML(savePath, ChangedElsewhere::Refuse)) {
            err += said("Cannot save " + savePath);
            return 2;
        }
    }
    return 0;
}

} // namespace t1::driver
