// Reading a symbol back with zxing-cpp: the symbol drawn as a grey image
// from its bars, then decoded.
#pragma once

#include "print/PDF417.h"

#include <ZXing/ReadBarcode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace t1::print {

// The symbol as a grey image: `px` pixels a module, rows three modules
// high, a quiet zone of four modules.
struct Raster {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
};
inline Raster rasterOf(const Pdf417Symbol& s, int px = 2) {
    const int quiet = 4 * px, rowPx = 3 * px;
    Raster r;
    r.w = s.width() * px + 2 * quiet;
    r.h = s.rows * rowPx + 2 * quiet;
    r.pixels.assign(static_cast<size_t>(r.w * r.h), 255);
    for (const Bar& b : s.bars(px, rowPx, quiet, quiet))
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width); ++x)
                r.pixels[static_cast<size_t>(y * r.w + x)] = 0;
    return r;
}

inline ZXing::Result decode(const Pdf417Symbol& s) {
    Raster r = rasterOf(s);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryRotate(false);
    return ZXing::ReadBarcode({r.pixels.data(), r.w, r.h, ZXing::ImageFormat::Lum}, hints);
}

inline std::string bytesOf(const ZXing::Result& res) {
    const auto& b = res.bytes();
    return std::string(b.begin(), b.end());
}

} // namespace t1::print
