#include "document/Session.h"

#include "document/ReturnFile.h"
#include "document/WorkBook.h"
#include "forms/FormRules.h"
#include "forms/Registry.h"
#include "forms/figures/Provinces.h"
#include "forms/mj/T2203.h"
#include "model/FormRules.h"
#include "platform/Platform.h"

#include <memory>

namespace t1 {

WorkBook* thisWorkBook = nullptr;

namespace {
std::unique_ptr<WorkBook> workBookStore;

void ensureWorkBook() {
    if (!workBookStore) workBookStore = std::make_unique<WorkBook>();
    thisWorkBook = workBookStore.get();
}
} // namespace

void init_define() {
    for (auto& row : barcodes) row = {"", ""};
    currProvince.clear();
    ensureWorkBook();
    closeByUpdate = false;
    ExternalIP = "0.0.0.0";
}

void buildModel(ModelOptions opts) {
    ensureWorkBook();
    if (!opts.registry) opts.registry = &formRegistry();
    if (opts.provinces.empty()) opts.provinces = prov::kEngineTable;
    // A multiple-jurisdiction form of a filed return switched off is
    // recorded with its contents as the return file writes them.
    mjSwitchHooks().copyText = [](FormData* copy, bool spouseSet) { return copySnapshotText(copy, spouseSet); };
    setFormRules(modelFormRules());
    buildReturns(opts);
    platform::screen().form.clear();
}

void resetModel() {
    resetEngine();
    platform::screen() = {};
    workBookStore.reset();
    thisWorkBook = nullptr;
}

} // namespace t1
