// Building the NETFILE document: a couple with 40 slips (12 T4 and 8 T5 in
// each return), the bare document of both returns walked from the
// templates and written out as text (the schema check is not timed: it
// reads the schema from disk).
#include "cra/Builder.h"
#include "document/Session.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace t1;

void BM_NetfileDocumentCouple40Slips(benchmark::State& state) {
    platform::testing::ScriptedPlatform ui;
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    std::vector<std::string> args = {"--couple",          "--set", "ID.married=X",       "--set",
                                     "ID.dec31_province=ON", "--set", "ID.SIN=046454286",   "--set",
                                     "ID.DOB_year=1970",  "--set", "ID@2.DOB_year=1972"};
    for (int r = 1; r <= 2; ++r) {
        const std::string at = r == 2 ? "@2" : "";
        for (int i = 0; i < 12; ++i) {
            args.insert(args.end(), {"--set", "T4#" + std::to_string(i) + at + ".box14=" + std::to_string(20000 + i * 100)});
            args.insert(args.end(), {"--set", "T4#" + std::to_string(i) + at + ".box22=" + std::to_string(3000 + i)});
        }
        for (int i = 0; i < 8; ++i)
            args.insert(args.end(), {"--set", "T5#" + std::to_string(i) + at + ".box13=" + std::to_string(500 + i)});
    }
    std::string out, err;
    if (driver::run(args, out, err) != 0) {
        state.SkipWithError(err.c_str());
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        for (int ret = 0; ret < 2; ++ret) {
            TaxpayerScope scope(ret);
            cra::Builder b(nullptr, true);
            if (b.build(cra::kT1Create, {}) != 0) state.SkipWithError("not built");
            bytes = cra::xmlDocToString(b.output()).size();
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    resetModel();
}
BENCHMARK(BM_NetfileDocumentCouple40Slips)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
