#include "model/Globals.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Listener.h"
#include "model/Messages.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace t1 {

namespace {
// Stands in while no document has installed its own.
Session standbySession;
} // namespace

Session* detail::installedSession = &standbySession;

void installSession(Session* s) { detail::installedSession = s ? s : &standbySession; }

std::array<std::array<std::string, 2>, 3> barcodes;
std::string currProvince;
bool closeByUpdate = false;
std::string myAppDirectory;
std::string ExternalIP = "0.0.0.0";

std::string currPrintForm;
MutableOrderedDictionary<FieldData*> srcFieldList;
MutableOrderedDictionary<FieldData*> hiddenSrcFieldList;
std::vector<FieldData*> reviewFieldList;
std::vector<std::string> FormsOnHold;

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
int fileMaritalStatus = 0;
bool importing = false;
std::string importField;
std::string decimalSep = ".";
std::string groupSep = ",";
bool condenseField = false, condenseFieldP = false, condenseNoField = false;
std::array<bool, 6> barcodeSplit{};
int AFRMethod = 0;

Taxpayer* taxpayerAt(int i) {
    if (i < 0 || i >= static_cast<int>(session().taxpayers.size())) return nullptr;
    return session().taxpayers[static_cast<size_t>(i)].get();
}

Taxpayer* currentReturn() { return taxpayerAt(session().currTaxpayer); }

std::string versionFolderName() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%02d.%04d", version, subVersion, miniVersion, packageCode);
    return buf;
}

std::string firstIPv4(const std::string& text) {
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        if (i > 0 && (std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.')) continue;
        size_t j = i;
        int parts = 0;
        bool ok = true;
        while (parts < 4) {
            size_t k = j;
            while (k < n && std::isdigit(static_cast<unsigned char>(text[k])) && k - j < 4) ++k;
            size_t len = k - j;
            if (len == 0 || len > 3) { ok = false; break; }
            if (len > 1 && text[j] == '0') { ok = false; break; }
            int v = std::stoi(text.substr(j, len));
            if (v > 255) { ok = false; break; }
            ++parts;
            j = k;
            if (parts < 4) {
                if (j < n && text[j] == '.') ++j;
                else { ok = false; break; }
            }
        }
        if (!ok || parts != 4) continue;
        if (j < n && (std::isdigit(static_cast<unsigned char>(text[j])) ||
                      (text[j] == '.' && j + 1 < n && std::isdigit(static_cast<unsigned char>(text[j + 1])))))
            continue;
        return text.substr(i, j - i);
    }
    return {};
}

void withExternalIP(std::function<void(const std::string&)> use) {
    if (ExternalIP != "0.0.0.0") {
        if (use) use(ExternalIP);
        return;
    }
    // Looked up over HTTPS from a service the user can change in the
    // settings, and only when something needs the address.
    std::string service = platform::defaults().get(kExternalIPServiceKey).value_or(kExternalIPServiceDefault);
    if (service.rfind("https://", 0) != 0) {
        if (use) use(ExternalIP);
        return;
    }
    info("Checking for external IP address...");
    platform::http().get(service, [use = std::move(use)](std::optional<std::string> body) {
        std::string ip = body ? firstIPv4(*body) : std::string();
        if (!ip.empty()) ExternalIP = ip;
        info("");
        if (use) use(ExternalIP);
    });
}

namespace {
std::string readCatalogueFile() {
    std::string path = myAppDirectory + "/config/form.lst";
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
    currPrintForm.clear();
    ses.taxpayers.clear();
    srcFieldList.removeAllObjects();
    hiddenSrcFieldList.removeAllObjects();
    reviewFieldList.clear();
    FormsOnHold.clear();

    ses.developing = ses.CCRAEPS = false;
    ses.NetfileIsReady = ses.PrintIsReady = ses.CRATDDIsReady = ses.ENOAIsReady = ses.printWatermark =
        ses.ReFileIsReady = ses.MJIsReady = ses.T1134IsReady = true;
    ses.ShowFormOnHold = ses.initAllForm = false;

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
    ses.currTaxpayer = 0;
}

void resetEngine() {
    session().taxpayers.clear();
    srcFieldList.removeAllObjects();
    hiddenSrcFieldList.removeAllObjects();
    reviewFieldList.clear();
    FormsOnHold.clear();
    currProvince.clear();
    currPrintForm.clear();
    ExternalIP = "0.0.0.0";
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
    fileMaritalStatus = 0;
    importing = false;
    importField.clear();
    decimalSep = ".";
    groupSep = ",";
    AFRMethod = 0;
    engineFaults() = EngineFaults{};
}

TaxpayerScope::TaxpayerScope(int index) : saved_(session().currTaxpayer) { session().currTaxpayer = index; }
TaxpayerScope::~TaxpayerScope() { session().currTaxpayer = saved_; }

} // namespace t1

namespace t1 {

namespace {
ModelListener silentListener;
ModelListener* installedListener = nullptr;
} // namespace

void setModelListener(ModelListener* listener) { installedListener = listener; }
ModelListener& modelListener() { return installedListener ? *installedListener : silentListener; }

} // namespace t1
