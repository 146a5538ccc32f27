/*
 * Holds the model's process-wide variables and builds or tears down the two returns that work with
 * them. buildReturns drops the earlier returns, then takes both new ones through forms,
 * calculation fields, help and preset values, finishing each stage for both before the next
 * begins. It ends with return 0 as the current one.
 */
#include "model/Globals.h"
#include "model/Session.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/HeldFields.h"
#include "model/Listener.h"
#include "model/Messages.h"
#include "model/Taxpayer.h"

#include <fstream>
#include <sstream>

namespace t1 {

std::string myAppDirectory;

FieldData* currCalculationField = nullptr;
FormData* currInitForm = nullptr;
FormData* loadingCopy = nullptr;
int calculationFormIndex = 0;
bool calculation_inited = false;
bool initDone = false;
bool inBatch = false;
bool clearing = false;
bool validationError = false;
int validation = 1;
VisitedProvince visitedProvince;
bool importing = false;
std::string importField;
std::string decimalSep = ".";
std::string groupSep = ",";

namespace {
std::string readCatalogueFile() {
    std::string path = myAppDirectory + "/config/form.lst";
    // Binary mode hands the bytes over untranslated, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logLine("form.lst not found: " + path);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

void buildReturns(const ModelOptions& opts) {
    // Tested before anything is cleared, so without a registry the earlier returns stay in place.
    if (!opts.registry) {
        logLine("No form registry: the returns are not built");
        return;
    }
    calculation_inited = false;
    currCalculationField = nullptr;
    currInitForm = nullptr;
    const Registry& reg = *opts.registry;
    setProvinceTable(opts.provinces);
    std::string catalogue = opts.catalogue.empty() ? readCatalogueFile() : opts.catalogue;

    // forms_init
    Session& ses = session();
    ses.taxpayers.clear();
    // The fields are already gone at this point, so a holder must drop its pointers without
    // reading through them.
    forgetHeldFields();

    ses.resetHooks();

    // Both entries exist before either is initialised, so indexing the other return during
    // init_taxpayer finds an object.
    ses.taxpayers.push_back(std::make_unique<Taxpayer>());
    ses.taxpayers.push_back(std::make_unique<Taxpayer>());
    logLine("init taxpayer 0");
    {
        TaxpayerScope s(0);
        ses.taxpayers[0]->init_taxpayer(reg, catalogue);
    }
    logLine("init taxpayer 1");
    {
        TaxpayerScope s(1);
        ses.taxpayers[1]->init_taxpayer(reg, catalogue);
    }
    ses.currTaxpayer = 0;
    ses.taxpayers[0]->add_calculation_fields();
    ses.currTaxpayer = 1;
    ses.taxpayers[1]->add_calculation_fields();
    calculation_inited = true;
    ses.taxpayers[0]->add_help();
    ses.taxpayers[1]->add_help();
    ses.currTaxpayer = 0;
    ses.taxpayers[0]->init_field_values();
    ses.currTaxpayer = 1;
    ses.taxpayers[1]->init_field_values();
    // The fresh images come last so that they include the preset values.
    ses.currTaxpayer = 0;
    // What every document starts from: a cleared return goes back to it.
    for (auto& tp : ses.taxpayers)
        tp->allForms.forEachKeyed([](const std::string&, FormBase* d) { d->keepFreshImage(); });
}

// The values repeat the initialisers at the top, so change both together. myAppDirectory, the
// province table, the form rules and the installed listener are left alone.
void resetEngine() {
    session().taxpayers.clear();
    forgetHeldFields();
    session().taxpayerNumber = 1;
    session().currTaxpayer = 0;
    currCalculationField = nullptr;
    currInitForm = nullptr;
    loadingCopy = nullptr;
    calculationFormIndex = 0;
    calculation_inited = false;
    initDone = false;
    inBatch = false;
    clearing = false;
    validationError = false;
    validation = 1;
    visitedProvince.reset();
    importing = false;
    importField.clear();
    decimalSep = ".";
    groupSep = ",";
    engineFaults() = EngineFaults{};
}

} // namespace t1

namespace t1 {

namespace {
ModelListener silentListener;
ModelListener* installedListener = nullptr;
} // namespace

// The listener is not owned: install nullptr before destroying it, which brings back
// silentListener and spares callers a null test.
void setModelListener(ModelListener* listener) { installedListener = listener; }
ModelListener& modelListener() { return installedListener ? *installedListener : silentListener; }

} // namespace t1
