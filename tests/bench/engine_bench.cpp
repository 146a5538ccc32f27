// Engine benchmarks: building the model, and the cost of one store.
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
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

} // namespace

BENCHMARK_MAIN();
