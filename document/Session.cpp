#include "document/Session.h"

#include "document/ReturnFile.h"
#include "document/WorkBook.h"
#include "forms/FormRules.h"
#include "forms/FormsState.h"
#include "forms/Registry.h"
#include "forms/figures/Provinces.h"
#include "forms/mj/T2203.h"
#include "model/FormRules.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

namespace t1 {

WorkBook* thisWorkBook = nullptr;

namespace {
// The document: the session (the two returns and the on/off switches) and
// the workbook. The session is installed for the model before the workbook
// is made, and taken back after the workbook is gone.
class Document {
public:
    Document() {
        installSession(&session_);
        workBook_ = std::make_unique<WorkBook>();
    }
    ~Document() {
        workBook_.reset();
        installSession(nullptr);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    WorkBook* workBook() { return workBook_.get(); }

private:
    Session session_;
    std::unique_ptr<WorkBook> workBook_;
};

std::unique_ptr<Document> documentStore;

void ensureWorkBook() {
    if (!documentStore) documentStore = std::make_unique<Document>();
    thisWorkBook = documentStore->workBook();
}

std::vector<std::function<void()>>& startOvers() {
    static std::vector<std::function<void()>> list;
    return list;
}

void startOverAbove() {
    for (const auto& startOver : startOvers()) startOver();
}
} // namespace

void registerStartOver(std::function<void()> startOver) {
    if (startOver) startOvers().push_back(std::move(startOver));
}

void init_define() {
    currProvince.clear();
    ensureWorkBook();
    startOverAbove();
}

void buildModel(ModelOptions opts) {
    ensureWorkBook();
    if (!opts.registry) opts.registry = &formRegistry();
    if (opts.provinces.empty()) opts.provinces = prov::kEngineTable;
    // A multiple-jurisdiction form of a filed return switched off is
    // recorded with its contents as the return file writes them.
    mjSwitchHooks().copyText = [](FormData* copy, bool spouseSet) { return copySnapshotText(copy, spouseSet); };
    setFormRules(modelFormRules());
    buildReturns(opts);
    platform::screen().form.clear();
}

void resetModel() {
    resetEngine();
    resetFormsState();
    startOverAbove();
    platform::screen() = {};
    documentStore.reset();
    thisWorkBook = nullptr;
    // Whatever ran before the document read the standby session; it starts
    // over too.
    session() = Session{};
}

} // namespace t1
