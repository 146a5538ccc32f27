#include "document/EntryCheck.h"

#include "model/FieldData.h"
#include "model/Session.h"
#include "model/Validation.h"
#include "platform/Platform.h"

namespace t1 {

namespace {

// Alerts answered at once and kept, for checks that must not interrupt.
class QuietAlerts final : public platform::Alerts {
public:
    std::string last;
    int runAlert(const std::string&, const std::string&, const std::string& body,
                 const std::vector<std::string>&) override {
        last = body;
        return 0;
    }
};

} // namespace

std::string entryCheck(FieldData& f, const std::string& text) {
    if (text.empty()) return {};
    QuietAlerts quiet;
    struct Quiet {
        platform::Services saved = platform::services();
        explicit Quiet(QuietAlerts& q) {
            platform::Services s = saved;
            s.alerts = &q;
            s.formView = nullptr;
            platform::install(s);
        }
        ~Quiet() { platform::install(saved); }
    } scope(quiet);
    // Free text gets only the bound on its length; any field, what its form
    // allows it to hold at all.
    if ((f.fieldType == kText ? lengthValid(text) : enterValid(f, text)) && valueAllowed(f, text)) return {};
    return quiet.last.empty() ? std::string("not accepted") : quiet.last;
}

bool typedByUser(const FieldData& f) {
    if (f.spouse_field) return session().taxpayerNumber != 2;
    return f.calculationLocal.srcField.empty() && f.valueType != 2;
}

} // namespace t1
