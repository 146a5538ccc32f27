#include "document/Session.h"

#include "document/WorkBook.h"
#include "forms/Registry.h"
#include "forms/figures/Provinces.h"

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
    buildReturns(opts);
}

void resetModel() {
    resetEngine();
    workBookStore.reset();
    thisWorkBook = nullptr;
}

} // namespace t1
