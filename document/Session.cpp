#include "document/Session.h"

#include "document/WorkBook.h"
#include "forms/Registry.h"
#include "model/Messages.h"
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
    // The external address is looked up once, over HTTPS, from a service
    // the user can change in the settings.
    std::string service = platform::defaults().get(kExternalIPServiceKey).value_or(kExternalIPServiceDefault);
    if (service.rfind("https://", 0) == 0) {
        info("Checking for external IP address...");
        platform::http().get(service, [](std::optional<std::string> body) {
            if (!body) return;
            std::string ip = firstIPv4(*body);
            if (!ip.empty()) ExternalIP = ip;
        });
        info("");
    }
}

void buildModel(ModelOptions opts) {
    ensureWorkBook();
    if (!opts.registry) opts.registry = &formRegistry();
    buildReturns(opts);
}

void resetModel() {
    resetEngine();
    workBookStore.reset();
    thisWorkBook = nullptr;
}

} // namespace t1
