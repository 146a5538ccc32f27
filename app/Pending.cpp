#include "app/Pending.h"

#include "document/Product.h"
#include "model/Messages.h"

#include <map>

namespace t1app {

namespace {
std::map<std::string, FeatureHandler>& handlers() {
    static std::map<std::string, FeatureHandler> table;
    return table;
}
} // namespace

void registerFeature(const std::string& feature, FeatureHandler handler) {
    if (handler) handlers()[feature] = std::move(handler);
    else handlers().erase(feature);
}

bool runFeature(MainWindow& window, const std::string& feature, const std::string& arg) {
    const auto it = handlers().find(feature);
    if (it == handlers().end()) return false;
    // A copy: the handler may register or remove handlers while it runs.
    const FeatureHandler handler = it->second;
    handler(window, arg);
    return true;
}

std::function<void(const std::string&)>& featureNotReadyObserver() {
    static std::function<void(const std::string&)> fn;
    return fn;
}

void featureNotReady(const std::string& name) {
    t1::logLine("Feature not available yet: " + name);
    if (auto& fn = featureNotReadyObserver()) fn(name);
    t1::MsgBox(name + " is not available yet in this version of " + t1::kApplicationName + ".");
}

} // namespace t1app
