// The planners' sweeps: 21 samples of a couple's returns, so that the chart
// follows the slider; each run opens the planner (its sweep) and closes it
// (every input back).
#include "document/Couple.h"
#include "document/Session.h"
#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "planners/Planners.h"
#include "platform/testing/ScriptedPlatform.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace t1;

void put(int ret, const char* form, const char* name, const char* text) {
    Taxpayer* tp = taxpayerAt(ret);
    TaxpayerScope scope(ret);
    FormBase* d = tp->form(form);
    if (d->internalField || d->formDatas.empty()) tp->addForm(form);
    applyUserEntry(*d->copy(0)->field(name), text);
}

// A British Columbia couple: the pensioner (69) with an RPP pension of
// 60,000 and 5,000 of medical expenses, the spouse (54) with interest of
// 60,000 and RRSP contributions.
void couple() {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    buildModel();
    for (int ret = 0; ret < 2; ++ret) {
        put(ret, "ID", "dec31_province", "BC");
        put(ret, "ID", "married", "X");
    }
    session().taxpayerNumber = 2;
    put(0, "ID", "DOB_year", "1955");
    put(1, "ID", "DOB_year", "1970");
    recal_spouse();
    put(0, "T4A", "box016", "60000");
    put(0, "MEDICAL", "amount1", "5000");
    put(1, "T5", "box13", "60000");
    put(1, "RRSP(R)", "curr_year_amount", "2000");
}

template <class P>
void BM_Sweep(benchmark::State& state, int ret) {
    platform::testing::ScriptedPlatform ui;
    couple();
    TaxpayerScope scope(ret);
    for (auto _ : state) {
        P p;
        benchmark::DoNotOptimize(p.combined.data());
        p.close();
    }
    resetModel();
}
void BM_SweepRRSP(benchmark::State& s) { BM_Sweep<planners::RrspPlanner>(s, 1); }
void BM_SweepPension(benchmark::State& s) { BM_Sweep<planners::PensionPlanner>(s, 0); }
void BM_SweepMedical(benchmark::State& s) { BM_Sweep<planners::MedicalPlanner>(s, 0); }
BENCHMARK(BM_SweepRRSP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepPension)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepMedical)->Unit(benchmark::kMillisecond);

} // namespace
