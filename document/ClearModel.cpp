#include "document/ClearModel.h"

#include "document/ReFile.h"
#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/Globals.h"
#include "model/Retired.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

namespace t1 {

void clearDocumentModel() {
    // An entry still typed into the return left goes with it: its field
    // (the first copy's, which stays) would take it into the next return.
    dropPendingEntry();
    const bool batch = inBatch;
    clearForms();
    inBatch = batch;
    // What the document keeps beside the model.
    clearSubFormLinks();
    forgetKeptCopies();
    // The copies of the return just emptied (and of slips deleted before)
    // are freed once nothing points to them.
    releaseRetiredCopies();
    for (int r = 0; r < 2; ++r)
        if (Taxpayer* tp = taxpayerAt(r)) {
            tp->reset_netfileResults();
            tp->returnReviewed = false;
            tp->reviewDone = false;
            tp->barcodeReviewDone = false;
        }
    if (thisWorkBook) {
        thisWorkBook->visitedProvince.reset();
        thisWorkBook->shownPages = {};
        thisWorkBook->maritalStatus = 0;
    }
    currProvince.clear();
    session().taxpayerNumber = 1;
    session().currTaxpayer = 0;
    platform::screen().moveTo("ID", 0, 1);
    platform::navigator().generateFormList();
}

} // namespace t1
