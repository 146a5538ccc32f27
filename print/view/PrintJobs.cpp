/*
 * Decides which form copies a print job carries and prepares the barcode payloads that go with
 * them. buildJob() first empties or builds the payloads through jobBuilders(), depending on
 * barcodeGate(), then walks the return's forms and adds an entry for each copy that passes the
 * filters. The payloads stay in the global `barcodes`, from which barcodeRequest() later makes a
 * request that the drawBarcode builder can turn into SVG. reviewForPrint() has to come before
 * buildJob() if its review is to open the gate.
 */
#include "print/view/PrintJobs.h"

#include "print/view/PrintFill.h"

#include "document/Session.h"
#include "forms/FormsState.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "print/Barcode.h"
#include "print/Condensed.h"
#include "print/PDF417.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace t1 {

// Indexed by slot, then part. The split flags are flat: part p of slot s is at s * 2 + p, so slot
// 1, part 1 is flag 3.
std::array<std::array<std::string, 2>, 3> barcodes;
std::array<bool, 6> barcodeSplit{};

namespace {
void clearBarcodes() {
    for (auto& row : barcodes) row = {"", ""};
}
// Registers the reset during static initialisation; the comma expression exists to give the
// constant a value. The reset leaves the split flags alone, since barcodeRequest() does not read
// the flag of an empty part.
[[maybe_unused]] const bool barcodesStartOver = (registerStartOver(clearBarcodes), true);
} // namespace

} // namespace t1

namespace t1print {

namespace {

// Empty or non-numeric text counts as 0, which barcodeGate() takes as not entered.
int idWhole(const t1::Taxpayer& tp, const char* field) {
    return std::atoi(idText(tp, field, false).c_str());
}

bool endsWith(const std::string& s, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The forms the mailing job never carries.
constexpr const char* kNotMailed[] = {
    "ID",    "BLANK", "Field", "Sfield", "S2",    "S3",    "S6",    "S7",    "S8",    "S9",    "S10",
    "S11",   "S13",   "S12",   "S15",    "MOTOR", "T691",  "T778",  "T936",  "T1170", "T1206", "T1212",
    "T2017", "T2209", "T2222", "T5004",  "RC267", "RC268", "RC269", "RC359", "RC381", "RC383",
};
// Nor does the all-forms job (nothing of these is printed).
constexpr const char* kNeverPrinted[] = {"ID", "BLANK", "Field", "Sfield", "Condense"};

template <size_t N>
bool among(const char* const (&names)[N], const std::string& name) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

// Empties or builds the payloads, by the gate.
bool preparePayloads(const t1::Taxpayer& tp) {
    if (!barcodeGate(tp)) {
        for (auto& slot : t1::barcodes)
            for (std::string& part : slot) part.clear();
        return false;
    }
    // Flags and texts are reset before the builders run, so nothing from an earlier job survives
    // when a builder is absent.
    t1::barcodeSplit.fill(false);
    // A slot no builder fills prints as an empty area.
    for (auto& slot : t1::barcodes)
        for (std::string& part : slot) part.clear();
    if (jobBuilders().returnPayload) jobBuilders().returnPayload();
    if (jobBuilders().statementPayloads) jobBuilders().statementPayloads();
    return true;
}

} // namespace

// The payload builders write slots 0 and 1 and leave slot 2 empty. No `review` is assigned here,
// so reviewForPrint() uses its own fallback unless one is installed.
JobBuilders standardBuilders() {
    JobBuilders b;
    auto put = [](int slot, const t1::print::BarcodeSlot& s) {
        // Text and flag are copied together, because barcodeRequest() relies on the flag to choose
        // between a plain and a Macro symbol.
        for (int part = 0; part < 2; ++part) {
            t1::barcodes[slot][part] = s.part[part];
            t1::barcodeSplit[slot * 2 + part] = s.split[part];
        }
    };
    b.returnPayload = [put] { put(0, t1::print::returnBarcode(t1::session().currTaxpayer)); };
    b.statementPayloads = [put] { put(1, t1::print::statementBarcodes(t1::session().currTaxpayer)); };
    b.condensedPages = [](const std::string& folder) {
        return t1::print::generateCondensed(t1::session().currTaxpayer, t1::print::defaultCondensedFiles(folder + "/")).pageCount;
    };
    b.drawBarcode = [](const BarcodeRequest& r) {
        t1::print::MacroSegment macro;
        macro.segment = r.segment;
        macro.fileId = r.fileId;
        macro.last = r.lastSegment;
        const std::optional<t1::print::Pdf417Symbol> symbol = t1::print::PDF417().encode(r.text, macro);
        BarcodeDrawing d;
        // A text that does not fit gives back the drawing as it was constructed, without any SVG.
        if (!symbol) return d;
        // Modules one unit wide, rows three high, a quiet zone of two
        // modules all round on a white ground.
        constexpr double quiet = 2, rowHeight = 3;
        d.width = symbol->width() + 2 * quiet;
        d.height = symbol->rows * rowHeight + 2 * quiet;
        char ground[128];
        std::snprintf(ground, sizeof ground, "<rect x=\"0\" y=\"0\" width=\"%g\" height=\"%g\" fill=\"white\"/>",
                      d.width, d.height);
        // The path starts at (quiet, quiet) to sit inside the ground. The result is a fragment
        // without an <svg> element of its own, so `width` and `height` are needed to place it.
        d.svg = std::string(ground) + "<path fill=\"black\" d=\"" + symbol->svgPath(1, rowHeight, quiet, quiet) +
                "\"/>";
        return d;
    };
    return b;
}

// One shared object, made on the first call and returned by reference: a builder replaced by a
// caller stays replaced for later jobs.
JobBuilders& jobBuilders() {
    static JobBuilders builders = standardBuilders();
    return builders;
}

bool barcodeRequest(int slot, int part, BarcodeRequest& out) {
    // A false return, here or for an empty part, leaves `out` untouched.
    if (slot < 0 || slot > 2 || part < 0 || part > 1) return false;
    const std::string& text = t1::barcodes[slot][part];
    if (text.empty()) return false;
    out = {};
    out.text = text;
    if (t1::barcodeSplit[slot * 2 + part]) {
        // The two halves of one split payload: segments 0 and 1 of one
        // Macro PDF417 file named by the software's CRA number.
        out.fileId = {t1::print::macroFileId()};
        out.segment = part;
        out.segmentCount = -1;
        out.lastSegment = part == 1;
    }
    return true;
}

bool barcodeGate(const t1::Taxpayer& tp) {
    // Month and day must both be set to count as entered; one alone does not close the gate.
    const bool entered = idWhole(tp, "entry_month") != 0 && idWhole(tp, "entry_day") != 0;
    return tp.returnReviewed && tp.barcodeReviewDone && !entered;
}

void reviewForPrint() {
    t1::Taxpayer* tp = t1::currentReturn();
    if (!tp) return;
    // An installed review takes over completely, including the two flags that barcodeGate() reads.
    if (jobBuilders().review) {
        jobBuilders().review(*tp);
        return;
    }
    tp->returnReviewed = true;
    tp->barcodeReviewDone = true;
}

// Without a current return, the job comes back with its kind set and no entries.
PrintJob buildJob(JobKind kind, const std::string& folder) {
    PrintJob job;
    job.kind = kind;
    t1::Taxpayer* tp = t1::currentReturn();
    if (!tp) return job;
    const bool mailing = kind == JobKind::Mailing;
    job.barcodes = preparePayloads(*tp);
    if (mailing) {
        // Without a condensed return the T1 prints whole.
        job.pageCount = jobBuilders().condensedPages ? jobBuilders().condensedPages(folder) : 5;
    }
    const std::string province = t1::currProvince;
    const bool t1134Filed = !idText(*tp, "T1134Netfiled", false).empty();
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        t1::FormBase* def = tp->allForms.objectAtIndex(i);
        if (!def) continue;
        const std::string& name = def->formName;
        const bool provincial = def->formType == "P";
        if (mailing) {
            // A mailing keeps just two sorts of provincial form: names ending in "MJ", and YT432.
            if (provincial && !endsWith(name, "MJ") && name != "YT432") continue;
            if (among(kNotMailed, name)) continue;
        } else {
            // Here the first two letters of the name must equal the current province, unless the
            // name ends in "MJ".
            if (provincial && !endsWith(name, "MJ") && name.substr(0, 2) != province) continue;
            if (among(kNeverPrinted, name)) continue;
        }
        for (size_t j = 0; j < def->formDatas.size(); ++j) {
            t1::FormData* copy = def->formDatas[j];
            // The T1 prints whatever its print number; any other copy needs one of 0 or more.
            const bool prints = name == "T1" || copy->printNum() >= 0;
            if (prints) {
                // Set while walking the forms, and read below at YT(S11)MJ, so T2203 must come
                // before that form in allForms for the extra page to be added.
                if (mailing && name == "T2203") job.printingMJ = true;
                if (mailing && name == "T1032")
                    t1::MsgBox("Please print an additional copy of T1032 for your spouse's tax return.");
                // The all-forms job shows this message in place of an entry; a mailing has already
                // dropped T1170 through kNotMailed.
                if (!mailing && name == "T1170") {
                    t1::MsgBox("Use menu File->Print to print form T1170 individually. Use menu File->Page Setup to "
                               "change page orientation before printing form T1170.");
                } else {
                    job.entries.push_back({copy, jobPageName(kind, *copy, static_cast<int>(j), job.pageCount,
                                                             province, t1134Filed)});
                }
            }
            // Adds copy 0 of T2203 once more, under the page "T2203C-7", right after the YT(S11)MJ
            // copy. This does not depend on whether that copy itself prints.
            if (mailing && name == "YT(S11)MJ" && job.printingMJ)
                if (t1::FormBase* mj = tp->form("T2203"); mj && mj->copy(0))
                    job.entries.push_back({mj->copy(0), "T2203C-7"});
        }
    }
    return job;
}

} // namespace t1print
