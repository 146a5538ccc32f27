// The review of a couple's returns with 40 slips and every form of the
// catalogue in use, the filing documents included: under 50 ms a run.
#include "document/Session.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"
#include "review/Run.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace t1;

// Stores one value in copy `copy` (counted from 0) of a form in return `ret`, first adding the
// copies that are not there yet. A field name the copy does not have leaves the model as it was.
void put(int ret, const char* form, int copy, const char* field, const std::string& value) {
    Taxpayer* tp = taxpayerAt(ret);
    FormBase* d = tp->form(form);
    TaxpayerScope s(ret);
    // Copy 4 needs five entries, so a form that holds one gets four more.
    while (d->formDatas.size() <= static_cast<size_t>(copy)) {
        const size_t before = d->formDatas.size();
        tp->addForm(form);
        // One call may leave the count as it was, so a second is tried; if that adds nothing
        // either, the value is dropped, since the loop would otherwise never end.
        if (d->formDatas.size() == before) tp->addForm(form);
        if (d->formDatas.size() == before) return;
    }
    if (FieldData* f = d->copy(static_cast<size_t>(copy))->field(field)) f->setFieldValue(value);
}

void buildCouple() {
    myAppDirectory = T1_BUILD_DIR;
    resetModel();
    buildModel();
    session().taxpayerNumber = 2;
    for (int ret = 0; ret < 2; ++ret) {
        formlist& cat = taxpayerAt(ret)->formList;
        // This marks catalogue entries only; the copies that hold values come from put.
        for (int i = 0; i < cat.iFormcount(); ++i) cat.setFormUsed(i, true);
        put(ret, "ID", 0, "married", "X");
        put(ret, "ID", 0, "dec31_province", "ON");
        put(ret, "ID", 0, "DOB_year", ret ? "1958" : "1962");
        // 20 slips a return: employment, pension, investment and benefits.
        for (int i = 0; i < 5; ++i) {
            // Box 14 runs from 20000 (i = 0) to 24000 (i = 4).
            put(ret, "T4", i, "box14", std::to_string(20000 + 1000 * i));
            put(ret, "T4A", i, "box016", std::to_string(3000 + 100 * i));
            put(ret, "T5", i, "box13", std::to_string(200 + 10 * i));
            put(ret, "T4A(P)", i, "box20", std::to_string(500 + 10 * i));
        }
    }
    session().currTaxpayer = 0;
}

void BM_ReviewCoupleFortySlips(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    buildCouple();
    // The model is built once, outside the timing, and every iteration reuses this same run
    // object.
    review::ReviewRun& run = review::reviewRun();
    for (auto _ : state) {
        run.review_return();
        benchmark::DoNotOptimize(run.list.reviewIndex);
    }
    state.counters["rows"] = run.list.reviewIndex;
    // Counted from the model before it is reset: 2 returns x 4 forms x 5 copies gives 40, and
    // fewer would mean that put gave up on a copy.
    size_t slips = 0;
    for (int ret = 0; ret < 2; ++ret)
        for (const char* form : {"T4", "T4A", "T5", "T4A(P)"}) slips += taxpayerAt(ret)->form(form)->formDatas.size();
    state.counters["slips"] = static_cast<double>(slips);
    resetModel();
}
BENCHMARK(BM_ReviewCoupleFortySlips)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
