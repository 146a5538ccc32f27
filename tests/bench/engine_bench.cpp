// Engine benchmarks: building the model, the cost of one store, and
// opening return files.
#include "document/Session.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "linemaps/LineReader.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/HeapSteps.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/support/TestForms.h"

#include <cstdio>
#include <unistd.h>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <benchmark/benchmark.h>

namespace {

using namespace t1;

FieldData* fieldOf(const char* form, const char* name) {
    return session().taxpayers[0]->form(form)->copy(0)->field(name);
}

// Both returns of the application, every form registered.
void BM_BuildModelBothReturns(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    myAppDirectory = T1_BUILD_DIR;
    for (auto _ : state) {
        state.PauseTiming();   // tearing the last model down is not building one
        resetModel();
        state.ResumeTiming();
        buildModel();
        benchmark::DoNotOptimize(session().taxpayers.data());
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

// The application's model with the scripted platform.
void buildAppModel() {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    init_define();
    buildModel();
}

// Copy `i` of a form in return `ret`, switching the form on and adding
// copies as needed.
FormData& copyOf(int ret, const char* form, int i) {
    TaxpayerScope scope(ret);
    Taxpayer* tp = session().taxpayers[static_cast<size_t>(ret)].get();
    FormBase* d = tp->form(form);
    const int e = tp->formList.indexOf(form);
    if (e >= 0 && tp->formList.getFormType(e) != "D" && !tp->formList.getFormUsed(e)) tp->addForm(form);
    while (static_cast<int>(d->formDatas.size()) <= i) tp->addForm(form);
    return *d->formDatas[static_cast<size_t>(i)];
}

void set(FormData& c, const std::string& f, const std::string& v) {
    if (FieldData* x = c.field(f)) x->setFieldValue(v);
}

// Saves the return the callback fills (stored in a batch, so that building
// a large return is quick) and answers its path, or "" when it cannot be saved.
template <class Fill>
std::string savedReturn(const char* name, Fill&& fill) {
    buildAppModel();
    {
        BatchRecalc batch;
        fill();
    }
    const std::string path = std::string(T1_BUILD_DIR) + "/" + name;
    return thisWorkBook->saveTaxFileLocal(path) ? path : std::string();
}

void openEachIteration(benchmark::State& state, const std::string& path) {
    if (path.empty()) {
        state.SkipWithError("could not save the return");
        return;
    }
    for (auto _ : state) {
        if (!thisWorkBook->openFile(path)) {
            state.SkipWithError("could not open the return");
            break;
        }
    }
}

// Copy i of the T4 slips of return r: employment income and deductions.
void fillT4(FormData& c, int i, int r) {
    set(c, "box14", std::to_string(20000 + 1000 * i + r));
    set(c, "box16", std::to_string(900 + i));
    set(c, "box18", std::to_string(300 + i));
    set(c, "box22", std::to_string(3000 + 100 * i));
}

void fillT5(FormData& c, int i) {
    set(c, "box13", std::to_string(100 + i));
    set(c, "box24", std::to_string(200 + i));
    for (int k = 1; k <= 3; ++k) {
        set(c, "add_box" + std::to_string(k) + "_num", std::to_string(10 + k));
        set(c, "add_box" + std::to_string(k) + "_amount", std::to_string(k * 3 + i));
    }
}

void fillT5013(FormData& c, int i) {
    set(c, "partnership_name", "Partnership " + std::to_string(i));
    for (int k = 1; k <= 6; ++k) {
        set(c, "add_box" + std::to_string(k) + "_num", std::to_string(100 + k * 10));
        set(c, "add_box" + std::to_string(k) + "_amount", std::to_string(k * 7 + i));
    }
}

// Opening a return with 30 T5 slips and 10 T5013 slips, every slot in use.
void BM_OpenReturn30T5_10T5013(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    const std::string path = savedReturn("bench-return.X24", [] {
        setFieldValue("ON", "dec31_province", "ID", 0, 0);
        for (int i = 0; i < 30; ++i) fillT5(copyOf(0, "T5", i), i);
        for (int i = 0; i < 10; ++i) fillT5013(copyOf(0, "T5013", i), i);
    });
    openEachIteration(state, path);
    if (session().taxpayers[0]->form("T5")->formDatas.size() != 30) state.SkipWithError("copies lost");
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenReturn30T5_10T5013)->Unit(benchmark::kMillisecond);

// Opening a coupled return with 40 slips (20 in each return: 10 T4, 6 T5,
// 4 T5013) and recalculating both returns.
void BM_OpenCoupled40Slips(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    const std::string path = savedReturn("bench-couple.X24", [] {
        session().taxpayerNumber = 2;
        for (int r = 0; r < 2; ++r) {
            setFieldValue("ON", "dec31_province", "ID", 0, r);
            for (int i = 0; i < 10; ++i) fillT4(copyOf(r, "T4", i), i, r);
            for (int i = 0; i < 6; ++i) fillT5(copyOf(r, "T5", i), i);
            for (int i = 0; i < 4; ++i) fillT5013(copyOf(r, "T5013", i), i);
        }
    });
    openEachIteration(state, path);
    if (session().taxpayerNumber != 2 || session().taxpayers[1]->form("T4")->formDatas.size() != 10) state.SkipWithError("copies lost");
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenCoupled40Slips)->Unit(benchmark::kMillisecond);

// Opening a return with many T4 copies (100, 1,000, 9,000 and 10,000, the
// most of one form a file may hold), as the program saved it (its worked-out
// lines too): the time grows with what the file holds, not with its square.
void BM_OpenT4Copies(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    const int copies = static_cast<int>(state.range(0));
    const std::string path = savedReturn("bench-T4-copies.X24", [copies] {
        setFieldValue("ON", "dec31_province", "ID", 0, 0);
        for (int i = 0; i < copies; ++i) {
            FormData& c = copyOf(0, "T4", i);
            set(c, "box14", std::to_string(1000 + i));
            set(c, "box22", std::to_string(100 + i));
        }
    });
    openEachIteration(state, path);
    if (static_cast<int>(session().taxpayers[0]->form("T4")->formDatas.size()) != copies) state.SkipWithError("copies lost");
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenT4Copies)->Arg(100)->Arg(1000)->Arg(9000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The process's resident memory, in megabytes.
[[maybe_unused]] double residentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap's bytes in use, in megabytes (the resident size where the C
// library does not say): unlike the resident size, it falls when a model
// frees what it held, so a repetition after one that grew the heap still
// sees what it keeps.
double heapInUseMB() {
#if defined(__GLIBC__)
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
#else
    return residentMB();
#endif
}

// Opening a 1,000-slip return 24 times: each open releases the slips of the
// return before it, so the memory in use after the last open is that after
// the first (growth_MB, the difference).
void BM_ReopenT4Memory(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    const std::string path = savedReturn("bench-T4-reopen.X24", [] {
        setFieldValue("ON", "dec31_province", "ID", 0, 0);
        for (int i = 0; i < 1000; ++i) {
            FormData& c = copyOf(0, "T4", i);
            set(c, "box14", std::to_string(1000 + i));
            set(c, "box22", std::to_string(100 + i));
        }
    });
    double first = 0, last = 0;
    for (auto _ : state) {
        for (int k = 0; k < 24; ++k) {
            if (!thisWorkBook->openFile(path)) {
                state.SkipWithError("could not open the return");
                break;
            }
            if (k == 0) first = heapInUseMB();
        }
        last = heapInUseMB();
    }
    state.counters["growth_MB"] = last - first;
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_ReopenT4Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening a return of several jurisdictions (Ontario and British Columbia)
// with no dependants, 10 and 40 dependants, each on S5A and on an S5AMJ copy for each
// province: each S5AMJ copy is matched to its S5A copy once, so the time
// grows with the dependants, not with their square.
void BM_OpenDependantsMJ(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    const int dependants = static_cast<int>(state.range(0));
    const std::string path = savedReturn("bench-dependants-MJ.X24", [dependants] {
        setFieldValue("ON", "dec31_province", "ID", 0, 0);
        setFieldValue("MJ", "self_employ_province", "ID", 0, 0);
        FormData& t2203 = copyOf(0, "T2203", 0);
        set(t2203, "column2_ON", "30000");
        set(t2203, "column2_BC", "10000");
        for (int i = 0; i < dependants; ++i) {
            const std::string first = "Child" + std::to_string(i);
            FormData& s5a = copyOf(0, "S5A", i);
            set(s5a, "chart2_first_name", first);
            set(s5a, "chart2_last_name", "Smith");
            set(s5a, "chart2_relationship", "child");
            set(s5a, "chart2_year", std::to_string(2008 + i % 10));
            set(s5a, "chart2_claim31800", "X");
            set(s5a, "line31600_line2", std::to_string(1000 + i));
            const char* provinces[] = {"ON", "BC"};
            for (int p = 0; p < 2; ++p) {
                FormData& mj = copyOf(0, "S5AMJ", 2 * i + p);
                set(mj, "chart2_first_name", first);
                set(mj, "chart2_last_name", "Smith");
                set(mj, "part3_province", provinces[p]);
            }
        }
    });
    openEachIteration(state, path);
    FormBase* mj = session().taxpayers[0]->form("S5AMJ");
    if (dependants > 0 && (static_cast<int>(mj->formDatas.size()) != 2 * dependants ||
                           mj->formDatas.back()->field("BC_chart58480_line7_2")->numValue == 0))
        state.SkipWithError("dependants lost");
    resetModel();
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDependantsMJ)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

// An edit of a source every province's forms share (the other income,
// hence T1 line 26000) on a return with two provinces in use: an Ontario
// resident with business income allocated to Ontario and British Columbia.
// The forms of the other provinces are not recalculated.
void BM_SharedSourceEditTwoProvinces(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    buildAppModel();
    FormData& id = copyOf(0, "ID", 0);
    set(id, "dec31_province", "ON");
    set(id, "dec31_province_internal", "ON");
    currProvince = "ON";
    set(id, "self_employ_province", "MJ");
    FormData& appendix = copyOf(0, "APPENDIX", 0);
    set(appendix, "line12200_1", "40000");
    FormData& t2203 = copyOf(0, "T2203", 0);
    set(t2203, "column2_ON", "30000");
    set(t2203, "column2_BC", "10000");
    FieldData* other = appendix.field("line13000_3");
    const char* texts[] = {"10000", "12000"};
    int i = 0;
    for (auto _ : state) other->setFieldValue(texts[i ^= 1]);
    resetModel();
}
BENCHMARK(BM_SharedSourceEditTwoProvinces)->Unit(benchmark::kMicrosecond);

// Reading the line maps of a complete couple, as the filing document does:
// every row of both returns' federal and schedule maps resolved and
// written, on Ontario returns with employment, interest, RRSP and tuition.
void BM_FiledLinesCouple(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    buildAppModel();
    session().taxpayerNumber = 2;
    currProvince = "ON";
    for (int r = 0; r < 2; ++r) {
        setFieldValue("ON", "dec31_province", "ID", 0, r);
        setFieldValue("X", "married", "ID", 0, r);
        for (int i = 0; i < 3; ++i) fillT4(copyOf(r, "T4", i), i, r);
        for (int i = 0; i < 3; ++i) fillT5(copyOf(r, "T5", i), i);
        set(copyOf(r, "T1", 0), "line20800", "2500");
    }
    size_t rows = 0;
    for (auto _ : state) {
        rows = linemaps::filedLines(*taxpayerAt(0)).size() + linemaps::filedLines(*taxpayerAt(1)).size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows == 0) state.SkipWithError("no line filed");
    resetModel();
}
BENCHMARK(BM_FiledLinesCouple)->Unit(benchmark::kMillisecond);

// The heap is grown as the programs that hold a model grow it (t1calc, the
// desktop): in large steps, kept between one model and the next.
int main(int argc, char** argv) {
    platform::growHeapInLargeSteps();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
