// The one place where a command reaches a part of the application built on
// the shell (the review window, printing, filing, the CRA downloads, the
// planners). Each such part registers a handler under its name when the
// application starts (the shell includes nothing of it); a command whose
// part has no handler tells the user that the feature is not available yet,
// and the call is logged.
#pragma once

#include <functional>
#include <string>

namespace t1app {

class MainWindow;

// A part's entry: the window it works in and the command's argument (a print
// job's name, a filing method's code, a planner's name; empty for none).
using FeatureHandler = std::function<void(MainWindow& window, const std::string& arg)>;

// Registers (or, with an empty handler, removes) the handler of `feature`.
void registerFeature(const std::string& feature, FeatureHandler handler);
// Runs the handler of `feature`; false when none is registered.
bool runFeature(MainWindow& window, const std::string& feature, const std::string& arg = {});

// Shows "<name> is not available yet in this version of Vantorelle." and
// logs the request.
void featureNotReady(const std::string& name);

// Tests observe the requests (names in order of arrival).
std::function<void(const std::string&)>& featureNotReadyObserver();

} // namespace t1app
