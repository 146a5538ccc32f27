#include "app/Pending.h"

#include "model/Globals.h"
#include "model/Messages.h"

namespace t1app {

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
