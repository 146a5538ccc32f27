// The one place where a command reaches a part of the application that is
// not built yet (printing, filing, the CRA downloads, the review). The
// command has run its own guards and questions; here the user is told that
// the feature is not available yet, and the call is logged.
#pragma once

#include <functional>
#include <string>

namespace t1app {

// Shows "<name> is not available yet in this version of Vantorelle." and
// logs the request.
void featureNotReady(const std::string& name);

// Tests observe the requests (names in order of arrival).
std::function<void(const std::string&)>& featureNotReadyObserver();

} // namespace t1app
