// The two print jobs of a return: the return for mailing (the T1 with its
// condensed pages, the forms the CRA takes on paper, the 2D barcodes) and
// all forms. A job is the ordered list of form copies to print, each with
// its print page. No Qt here.
#pragma once

#include "print/view/PrintNames.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace t1 {
class FormData;
class Taxpayer;

// The texts of the return's 2D barcodes by slot and part (a payload too
// long for one symbol is split in two halves), and whether each part is
// such a half (at slot * 2 + part). The mailing job builds them; the print
// page asks for them. The texts start over with the document.
extern std::array<std::array<std::string, 2>, 3> barcodes;
extern std::array<bool, 6> barcodeSplit;
} // namespace t1

namespace t1print {

struct PrintEntry {
    t1::FormData* copy = nullptr;
    std::string page;      // the print page, without folder and ".htm"
};

struct PrintJob {
    JobKind kind = JobKind::AllForms;
    std::vector<PrintEntry> entries;
    bool barcodes = false;     // the gate passed: the payloads were built
    int pageCount = 0;         // condensed T1 pages written (mailing job)
    bool printingMJ = false;
};

// One 2D barcode to draw: its text and its Macro PDF417 fields (segment -1:
// a plain symbol; segment count -1: left out of the macro block).
struct BarcodeRequest {
    std::string text;
    std::vector<int> fileId;
    int segment = -1;
    int segmentCount = 0;
    bool lastSegment = false;
};
// A drawn symbol: its size in drawing units and its SVG shapes (built from
// numbers only).
struct BarcodeDrawing {
    double width = 0;
    double height = 0;
    std::string svg;
};
// The request of a barcode area: slot s and part q of the payloads; an
// empty payload asks for nothing (the area is cleared).
bool barcodeRequest(int slot, int part, BarcodeRequest& out);

// What printing takes from the payload and condensed-return builders. An
// empty function builds nothing: no payload, no condensed pages, no symbol.
struct JobBuilders {
    std::function<void()> returnPayload;            // fills slot 0 of the barcodes
    std::function<void()> statementPayloads;        // fills slot 1
    // Writes the condensed T1 pages into `folder`; answers how many.
    std::function<int(const std::string& folder)> condensedPages;
    std::function<BarcodeDrawing(const BarcodeRequest&)> drawBarcode;
    // The review of a return, run before a print without a window (its
    // marks decide the barcodes).
    std::function<void(t1::Taxpayer&)> review;
};
JobBuilders& jobBuilders();
// The builders of this build: the return's and the statements' payloads,
// the condensed T1 pages and the PDF417 encoder.
JobBuilders standardBuilders();

// The return carries 2D barcodes: reviewed since its last change, no errors
// or unticked review items, and no date of entry into Canada on the ID.
bool barcodeGate(const t1::Taxpayer& tp);

// Before a print without a window (t1calc --print): the review of the
// current return, when the build has one. Without one the return counts as
// reviewed, as the print commands then ask no review question either.
void reviewForPrint();

// Builds a job for the current return. `folder` is the job's own folder
// (the condensed pages are written there). Notices (the spouse's T1032,
// T1170 printed on its own) are shown as the job is built.
PrintJob buildJob(JobKind kind, const std::string& folder);

} // namespace t1print
