// The 2D barcode's encoder: one symbol of the longest text printed whole,
// and one half of a split text with its Macro block, drawn as vector paths.
#include "print/Barcode.h"
#include "print/PDF417.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace t1::print;

std::string payload(size_t n) {
    std::string text;
    for (int i = 0; text.size() < n; ++i) text += std::to_string(10100 + i * 100) + std::to_string(52000 + i) + "-";
    text.resize(n);
    return text;
}

// 840 bytes: 734 codewords in 53 rows, encoded and drawn as one SVG path.
void BM_EncodeBarcode840(benchmark::State& state) {
    const std::string text = payload(840);
    PDF417 enc;
    for (auto _ : state) {
        auto s = enc.encode(text);
        std::string path = s->svgPath();
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_EncodeBarcode840)->Unit(benchmark::kMillisecond);

// The first half of a 1,337-byte text, with its Macro block.
void BM_EncodeBarcodeHalf(benchmark::State& state) {
    const BarcodeSlot slot = splitBarcodeText(payload(1337));
    for (auto _ : state) {
        auto s = symbolFor(slot, 0);
        benchmark::DoNotOptimize(s->codewords.data());
    }
}
BENCHMARK(BM_EncodeBarcodeHalf)->Unit(benchmark::kMillisecond);

} // namespace
