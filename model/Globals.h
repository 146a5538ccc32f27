// Process-wide state of the model. Everything runs on the main thread.
// The session (the two returns and the test hooks) has its own header,
// model/Session.h.
#pragma once

#include "model/Helpers.h"
#include "model/OrderedDict.h"
#include "model/Registry.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace t1 {

class FieldData;
class FormData;

// --- the model's input ---
// The folder holding config/ (the catalogue is read from it); the program
// that starts the model sets it.
extern std::string myAppDirectory;

// --- model state ---
extern FieldData* currCalculationField;
extern FormData* currInitForm;
extern FormData* loadingCopy;    // the copy whose fields a return file is restoring
extern int calculationFormIndex;
extern bool calculation_inited;
extern bool initDone;
extern bool inBatch;
extern bool clearing;
extern bool validationError;
extern int validation;           // 1: no refused entry pending, 0: one is
// The provinces of residence chosen since the last clearing.
extern VisitedProvince visitedProvince;
extern bool importing;
extern std::string importField;
extern std::string decimalSep;   // the user's separators (entry and display only)
extern std::string groupSep;
inline constexpr int currTaxYear = 2024;
inline constexpr const char* currFormYear = "24";

struct ModelOptions {
    // The forms of the returns; the layer that defines the forms hands it in.
    const Registry* registry = nullptr;
    // The provinces and territories; handed in by the same layer.
    std::span<const ProvinceEntry> provinces;
    // The catalogue text; when empty it is read from myAppDirectory + "/config/form.lst".
    std::string catalogue;
};

// Builds both returns: registry, catalogue, links, help anchors, preset
// values. Without a registry nothing is built (logged).
void buildReturns(const ModelOptions& opts);
// Tears the returns down and puts every global of the model back to its
// start value.
void resetEngine();

// Sets a flag for a while and restores it.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = saved_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
private:
    bool& flag_;
    bool saved_;
};

} // namespace t1
