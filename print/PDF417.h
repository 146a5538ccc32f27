// The PDF417 encoder of the printed return's 2D barcodes (ISO/IEC 15438).
//
// One shape serves every barcode: byte compaction (latch 901, or 924 when
// the byte count is a multiple of six), 14 data columns, error correction
// level 4 (32 codewords), Reed-Solomon over GF(929) with the standard's
// generator polynomials, and, for a text split over two symbols, a Macro
// PDF417 control block (928, the segment index, the file ID, 922 on the
// last segment) with no optional field.
//
// The symbol comes out as codewords, as a matrix of modules, and as vector
// drawings (rectangles, an SVG path, an SVG element) so that a page can
// place it at any size without a raster.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1::print {

inline constexpr int kPdf417Codewords = 929;
inline constexpr int kPdf417MaxCodewords = 928;   // in one symbol, error correction included
inline constexpr int kPdf417MaxRows = 90;
inline constexpr int kPdf417MinRows = 3;

// The patterns of codewords 0 to 928 in clusters 0, 3 and 6 (table index
// 0, 1 and 2): 17 modules, most significant bit first, 1 for a bar.
extern const std::array<std::array<uint32_t, kPdf417Codewords>, 3> kPdf417Patterns;
// The start pattern (17 modules) and the stop pattern (18 modules).
inline constexpr uint32_t kPdf417Start = 0x1fea8;    // 8 1 1 1 1 1 1 3
inline constexpr uint32_t kPdf417Stop = 0x3fa29;     // 7 1 1 3 1 1 1 2 1

// The widths of a pattern's runs, bar first, left to right.
std::vector<int> runLengths(uint32_t pattern, int modules = 17);

// The coefficients a0 ... a(k-1) (constant first) of the generator
// polynomial (x - 3)(x - 3^2)...(x - 3^k) mod 929, k = 2^(level+1).
const std::vector<int>& ecCoefficients(int level);
// The error correction codewords of `data` (the length descriptor first) at
// `level`, in the order they follow the data.
std::vector<int> errorCorrection(const std::vector<int>& data, int level);

// The Macro PDF417 control block of one segment of a text cut over several
// symbols: 928, the segment index (two codewords), the file ID, and 922
// when `last`. Segment -1: no block.
struct MacroSegment {
    int segment = -1;
    std::vector<int> fileId;
    bool last = false;
    std::vector<int> controlBlock() const;
};

struct Pdf417Options {
    int columns = 14;     // data columns, 1 to 30
    int ecLevel = 4;      // 0 to 8
    int minRows = 0;      // 0: none
    int maxRows = 0;      // 0 or less: only the 928-codeword bound (above 90: 90)
};

// A rectangle in module units: x and width in modules, y and height in rows
// scaled by the caller's row height.
struct Bar {
    double x, y, width, height;
    bool operator==(const Bar&) const = default;
};

// One symbol: its codewords row by row (data, pad, Macro block, then error
// correction), and how it is drawn.
class Pdf417Symbol {
public:
    int rows = 0, columns = 0, ecLevel = 0;
    std::vector<int> codewords;

    // Modules per row: start 17, left indicator 17, data 17 each, right
    // indicator 17, stop 18.
    int width() const { return 17 * (columns + 4) + 1; }
    // The codeword of each column of row r, the row indicators and the
    // data between them (columns + 2 values).
    std::vector<int> rowCodewords(int r) const;
    // rows x width() modules, true for a bar.
    std::vector<std::vector<bool>> modules() const;
    // Every bar as a rectangle: a module is `moduleWidth` wide, a row
    // `rowHeight` high, the symbol's top left corner at (x0, y0). Bars
    // that touch in one row are one rectangle.
    std::vector<Bar> bars(double moduleWidth = 1, double rowHeight = 3, double x0 = 0, double y0 = 0) const;
    // The bars as one SVG path ("M x y h w v h h -w z" for each).
    std::string svgPath(double moduleWidth = 1, double rowHeight = 3, double x0 = 0, double y0 = 0) const;
    // A whole <svg> element: a white ground with a quiet zone of `quiet`
    // modules round the symbol and the bars in black.
    std::string svgElement(double moduleWidth = 1, double rowHeight = 3, double quiet = 2) const;
};

class PDF417 {
public:
    Pdf417Options options;

    PDF417() = default;
    explicit PDF417(Pdf417Options o) : options(o) {}

    // The symbol of `bytes` (one codeword per byte, each taken as 0 to 255)
    // with the Macro block of `macro`; nothing when the text does not fit
    // the shape (more than 90 rows or 928 codewords).
    std::optional<Pdf417Symbol> encode(std::string_view bytes, const MacroSegment& macro = {}) const;
    // Only the codewords (data, pad, Macro block, error correction).
    std::optional<std::vector<int>> codewords(std::string_view bytes, const MacroSegment& macro,
                                              int* rowsOut = nullptr) const;
};

} // namespace t1::print
