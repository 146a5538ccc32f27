// Process-wide state of the model. Everything runs on the main thread.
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

class Taxpayer;
class FieldData;
class FormData;

// --- the session: the two returns and the test hooks ---
// The document owns one and installs it; the model reaches the current one
// through session(). Before any document exists (and after it is gone) a
// standby session stands in, so code that runs without a document (the
// engine on its own) still has returns and switches to read.
struct Session {
    std::vector<std::unique_ptr<Taxpayer>> taxpayers;
    int taxpayerNumber = 1;   // 1 single return, 2 couple
    int currTaxpayer = 0;

    // Test hooks. The shipped program never changes these: each keeps the
    // value below for the whole run and only tests set them, to reach a
    // path the shipped program does not take (a developer's short cuts,
    // the CRA's test servers, a feature switched off, every form built).
    bool developing = false, CCRAEPS = false;
    bool NetfileIsReady = true, PrintIsReady = true, CRATDDIsReady = true, ENOAIsReady = true,
         ReFileIsReady = true, MJIsReady = true, T1134IsReady = true;
    bool printWatermark = true, ShowFormOnHold = false, initAllForm = false;
};
namespace detail {
extern Session* installedSession;
}
// The current session: the document's, else the standby one.
inline Session& session() { return *detail::installedSession; }
// The document installs its session; nullptr puts the standby one back.
void installSession(Session* s);

Taxpayer* taxpayerAt(int index);          // nullptr outside 0..1
Taxpayer* currentReturn();                // taxpayers[currTaxpayer]

// --- service objects ---
extern std::string myAppDirectory;        // folder holding config/

// --- registries ---
extern MutableOrderedDictionary<FieldData*> srcFieldList;
extern MutableOrderedDictionary<FieldData*> hiddenSrcFieldList;

// --- version ---
inline constexpr int version = 1, subVersion = 1, miniVersion = 4, packageCode = 1;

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
// The application's name, as its title bar, help window and dialogs show it.
inline constexpr const char* kApplicationName = "Vantorelle";
inline constexpr const char* currFormYear = "24";

// The version folder name "%02d.%02d.%02d.%04d".
std::string versionFolderName();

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

// Switches the current return for a while; restores on every path. Guards nest.
class TaxpayerScope {
public:
    explicit TaxpayerScope(int index);
    ~TaxpayerScope();
    TaxpayerScope(const TaxpayerScope&) = delete;
    TaxpayerScope& operator=(const TaxpayerScope&) = delete;
private:
    int saved_;
};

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
