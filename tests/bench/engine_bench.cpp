// Engine benchmarks: building the model, and the cost of one store.
#include "document/Session.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "document/WorkBook.h"

#include <cstdio>
#include <string>
#include "platform/testing/ScriptedPlatform.h"
#include "tests/support/TestForms.h"

#include <benchmark/benchmark.h>

namespace {

using namespace t1;

FieldData* fieldOf(const char* form, const char* name) {
    return taxpayers[0]->form(form)->copy(0)->field(name);
}

// Both returns of the application, every form registered.
void BM_BuildModelBothReturns(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    myAppDirectory = T1_BUILD_DIR;
    for (auto _ : state) {
        resetModel();
        buildModel();
        benchmark::DoNotOptimize(taxpayers.data());
    }
    resetModel();
}
BENCHMARK(BM_BuildModelBothReturns)->Unit(benchmark::kMillisecond);

void buildTestModel() {
    resetModel();
    ModelOptions o;
    o.registry = &test::testRegistry();
    o.catalogue = test::testCatalogue();
    buildModel(o);
}

// A store into a field that nothing reads.
void BM_StoreNoDependants(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    buildTestModel();
    FieldData* f = fieldOf("M", "whole");   // money, read by nothing
    const char* texts[] = {"1234.56", "7890.12"};
    int i = 0;
    for (auto _ : state) {
        f->setFieldValue(texts[i ^= 1]);
    }
    resetModel();
}
BENCHMARK(BM_StoreNoDependants)->Unit(benchmark::kNanosecond);

// A store that pushes through a chain of 100 dependants.
void BM_StoreChain100(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    buildTestModel();
    FieldData* f = fieldOf("CHAIN", "f0");
    const char* texts[] = {"1", "2"};
    int i = 0;
    for (auto _ : state) {
        f->setFieldValue(texts[i ^= 1]);
    }
    if (fieldOf("CHAIN", "last")->numValue < 100) state.SkipWithError("chain did not settle");
    resetModel();
}
BENCHMARK(BM_StoreChain100)->Unit(benchmark::kMicrosecond);

// Opening a return with 30 T5 slips and 10 T5013 slips, every slot in use.
void BM_OpenReturn30T5_10T5013(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    myAppDirectory = T1_BUILD_DIR;
    resetModel();
    init_define();
    buildModel();
    Taxpayer* tp = taxpayers[0].get();
    auto fill = [&](const char* form, int copies, auto&& each) {
        FormBase* d = tp->form(form);
        tp->addForm(form);
        while (static_cast<int>(d->formDatas.size()) < copies) tp->addForm(form);
        for (int i = 0; i < copies; ++i) each(*d->formDatas[static_cast<size_t>(i)], i);
    };
    auto set = [](FormData& c, const std::string& f, const std::string& v) {
        if (FieldData* x = c.field(f)) x->setFieldValue(v);
    };
    fill("T5", 30, [&](FormData& c, int i) {
        set(c, "box13", std::to_string(100 + i));
        set(c, "box24", std::to_string(200 + i));
        for (int k = 1; k <= 6; ++k) {
            set(c, "add_box" + std::to_string(k) + "_num", std::to_string(10 + k));
            set(c, "add_box" + std::to_string(k) + "_amount", std::to_string(k * 3 + i));
        }
    });
    fill("T5013", 10, [&](FormData& c, int i) {
        set(c, "partnership_name", "Partnership " + std::to_string(i));
        for (int k = 1; k <= 6; ++k) {
            set(c, "add_box" + std::to_string(k) + "_num", std::to_string(100 + k * 10));
            set(c, "add_box" + std::to_string(k) + "_amount", std::to_string(k * 7 + i));
        }
    });
    const std::string path = std::string(T1_BUILD_DIR) + "/bench-return.X24";
    if (!thisWorkBook->saveTaxFileLocal(path)) {
        state.SkipWithError("could not save the return");
        return;
    }
    for (auto _ : state) {
        if (!thisWorkBook->openFile(path)) {
            state.SkipWithError("could not open the return");
            break;
        }
    }
    if (taxpayers[0]->form("T5")->formDatas.size() != 30) state.SkipWithError("copies lost");
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenReturn30T5_10T5013)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
