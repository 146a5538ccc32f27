#include "model/Session.h"

#include "model/Taxpayer.h"

namespace t1 {

namespace {
// Stands in while no document has installed its own.
Session standbySession;
} // namespace

Session* detail::installedSession = &standbySession;

void installSession(Session* s) { detail::installedSession = s ? s : &standbySession; }

void Session::resetHooks() {
    const Session fresh;
    developing = fresh.developing;
    CCRAEPS = fresh.CCRAEPS;
    NetfileIsReady = fresh.NetfileIsReady;
    PrintIsReady = fresh.PrintIsReady;
    CRATDDIsReady = fresh.CRATDDIsReady;
    ENOAIsReady = fresh.ENOAIsReady;
    ReFileIsReady = fresh.ReFileIsReady;
    MJIsReady = fresh.MJIsReady;
    T1134IsReady = fresh.T1134IsReady;
    printWatermark = fresh.printWatermark;
    ShowFormOnHold = fresh.ShowFormOnHold;
    initAllForm = fresh.initAllForm;
}

Taxpayer* taxpayerAt(int i) {
    if (i < 0 || i >= static_cast<int>(session().taxpayers.size())) return nullptr;
    return session().taxpayers[static_cast<size_t>(i)].get();
}

Taxpayer* currentReturn() { return taxpayerAt(session().currTaxpayer); }
int otherTaxpayer() { return session().currTaxpayer == 0 ? 1 : 0; }
Taxpayer* otherReturnOfCouple() { return session().taxpayerNumber < 2 ? nullptr : taxpayerAt(otherTaxpayer()); }

TaxpayerScope::TaxpayerScope(int index) : saved_(session().currTaxpayer) { session().currTaxpayer = index; }
TaxpayerScope::~TaxpayerScope() { session().currTaxpayer = saved_; }

} // namespace t1
