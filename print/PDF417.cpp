/*
 * Turns bytes into the codewords of a PDF417 symbol and draws them as modules, rectangles or SVG.
 * encode() has codewords() choose the row count, compact and pad the data, and append the Macro
 * block and the error correction, then stores the result with the shape it was built for. Drawing
 * runs from rowCodewords(), which adds the row indicators, through modules() and bars() to
 * svgPath() and svgElement(). The drawing methods check nothing themselves: they need `codewords`
 * to hold rows x columns values.
 */
#include "print/PDF417.h"

#include <charconv>

namespace t1::print {

namespace {

constexpr int kMod = 929;

// Six bytes read as one number, most significant first, written as five
// base-900 digits.
void sixBytesToFive(const unsigned char* b, int* out) {
    uint64_t v = 0;
    for (int i = 0; i < 6; ++i) v = v * 256 + b[i];
    for (int i = 4; i >= 0; --i) {
        out[i] = static_cast<int>(v % 900);
        v /= 900;
    }
}

// A coordinate in its shortest form ("3", "1.5"), always with a period.
void appendNumber(std::string& out, double v) {
    char buf[32];
    // to_chars ignores the locale and writes no terminating zero, so the text ends at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
std::string number(double v) {
    std::string s;
    appendNumber(s, v);
    return s;
}

} // namespace

std::vector<int> runLengths(uint32_t pattern, int modules) {
    std::vector<int> runs;
    // Counting starts as if inside a bar, so a pattern whose first module is a space gets a
    // leading run of 0: 011 over three modules gives 0 1 2.
    int bit = 1, n = 0;
    for (int i = modules - 1; i >= 0; --i) {
        int b = (pattern >> i) & 1;
        if (b == bit) {
            ++n;
        } else {
            runs.push_back(n);
            bit = b;
            n = 1;
        }
    }
    runs.push_back(n);
    return runs;
}

// The nine tables are built on the first call and shared afterwards; a level outside 0 to 8 is
// clamped to the nearer end. Level 0 has k = 2: (x - 3)(x - 9) = x^2 - 12x + 27 is kept as 27,
// 917.
const std::vector<int>& ecCoefficients(int level) {
    static const std::array<std::vector<int>, 9> tables = [] {
        std::array<std::vector<int>, 9> t;
        for (int lv = 0; lv < 9; ++lv) {
            const int k = 2 << lv;
            // g(x) = 1, then multiplied by (x - 3^i) for i = 1..k; g[j] is
            // the coefficient of x^j.
            std::vector<int> g{1};
            int root = 1;
            for (int i = 1; i <= k; ++i) {
                root = root * 3 % kMod;
                std::vector<int> next(g.size() + 1, 0);
                for (size_t j = 0; j < g.size(); ++j) {
                    next[j + 1] = (next[j + 1] + g[j]) % kMod;
                    // Adding kMod before the subtraction keeps the result from going negative,
                    // which % would not repair.
                    next[j] = (next[j] + kMod - g[j] * root % kMod) % kMod;
                }
                g = std::move(next);
            }
            g.pop_back();   // the leading 1
            t[lv] = std::move(g);
        }
        return t;
    }();
    return tables[static_cast<size_t>(level < 0 ? 0 : level > 8 ? 8 : level)];
}

// Polynomial long division: `e` holds the remainder of the data times x^k divided by the
// generator, constant first. For data {1} at level 0 it becomes 902, 12, and the result is 917,
// 27.
std::vector<int> errorCorrection(const std::vector<int>& data, int level) {
    const std::vector<int>& a = ecCoefficients(level);
    const int k = static_cast<int>(a.size());
    std::vector<int> e(static_cast<size_t>(k), 0);
    for (int d : data) {
        const int t = (d + e[k - 1]) % kMod;
        // Runs from the top down so that e[j - 1] is still the value from before this codeword.
        for (int j = k - 1; j >= 1; --j) e[j] = (e[j - 1] + kMod - t * a[j] % kMod) % kMod;
        e[0] = (kMod - t * a[0] % kMod) % kMod;
    }
    std::vector<int> out;
    out.reserve(static_cast<size_t>(k));
    // The remainder is negated so that data and correction together divide evenly by the
    // generator. Zero is its own case because 929 is not a codeword.
    for (int j = k - 1; j >= 0; --j) out.push_back(e[j] ? kMod - e[j] : 0);
    return out;
}

std::vector<int> MacroSegment::controlBlock() const {
    if (segment < 0) return {};
    // The segment index as five decimal digits with a "1" before them,
    // written in base 900: segment 0 gives 111 100.
    const int n = 100000 + segment % 100000;
    std::vector<int> block{928, n / 900, n % 900};
    block.insert(block.end(), fileId.begin(), fileId.end());
    if (last) block.push_back(922);
    return block;
}

std::optional<std::vector<int>> PDF417::codewords(std::string_view bytes, const MacroSegment& macro,
                                                  int* rowsOut) const {
    const int c = options.columns < 1 || options.columns > 30 ? 1 : options.columns;
    const int level = options.ecLevel < 0 || options.ecLevel > 8 ? 4 : options.ecLevel;
    const int k = 2 << level;
    const std::vector<int> block = macro.controlBlock();
    const int m = static_cast<int>(block.size());
    const int n = static_cast<int>(bytes.size());
    const int maxRows = options.maxRows > kPdf417MaxRows ? kPdf417MaxRows : options.maxRows;
    const int capacity = maxRows <= 0 ? kPdf417MaxCodewords : c * maxRows;

    // The 2 stands for the length descriptor and the latch. Twenty bytes at level 4 without a
    // Macro block need 2 + 15 + 2 + 32 = 51 codewords; in 14 columns that makes 4 rows, 56 places,
    // 24 of them before the error correction.
    long needed = 2 + 5L * (n / 6) + n % 6 + k + m;
    if (needed > capacity) return std::nullopt;   // the text does not fit
    int rows = static_cast<int>((needed + c - 1) / c);
    if (rows < kPdf417MinRows) rows = kPdf417MinRows;
    if (rows < options.minRows) rows = options.minRows;
    if (rows > kPdf417MaxRows) return std::nullopt;
    const int total = rows * c;
    const int room = total - k - m;
    // Filling whole rows can pass the limit when `needed` does not: 925 codewords in 14 columns
    // take 67 rows, which is 938 places, and are refused.
    if (room < 0 || total > kPdf417MaxCodewords) return std::nullopt;

    std::vector<int> cw;
    cw.reserve(static_cast<size_t>(total));
    cw.push_back(0);   // the length descriptor, below
    cw.push_back(n > 0 && n % 6 == 0 ? 924 : 901);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    int i = 0;
    int group[5];
    for (; i + 6 <= n; i += 6) {
        sixBytesToFive(b + i, group);
        cw.insert(cw.end(), group, group + 5);
    }
    // The bytes left after the last group of six go in one codeword each, without packing.
    for (; i < n; ++i) cw.push_back(b[i]);
    if (static_cast<int>(cw.size()) > room) return std::nullopt;
    while (static_cast<int>(cw.size()) < room) cw.push_back(900);
    cw.insert(cw.end(), block.begin(), block.end());
    // The descriptor counts itself, the data, the padding and the Macro block, but not the error
    // correction. It must be set first because the correction is computed over it too.
    cw[0] = static_cast<int>(cw.size());
    const std::vector<int> ec = errorCorrection(cw, level);
    cw.insert(cw.end(), ec.begin(), ec.end());
    if (rowsOut) *rowsOut = rows;
    return cw;
}

std::optional<Pdf417Symbol> PDF417::encode(std::string_view bytes, const MacroSegment& macro) const {
    int rows = 0;
    std::optional<std::vector<int>> cw = codewords(bytes, macro, &rows);
    if (!cw) return std::nullopt;
    Pdf417Symbol s;
    s.rows = rows;
    // These fallbacks must match those in codewords(): rows are cut by `columns`, and `ecLevel` is
    // written into the row indicators.
    s.columns = options.columns < 1 || options.columns > 30 ? 1 : options.columns;
    s.ecLevel = options.ecLevel < 0 || options.ecLevel > 8 ? 4 : options.ecLevel;
    s.codewords = std::move(*cw);
    return s;
}

// The indicators spread the row count, column count and level over three rows, on top of 30 for
// every three rows passed. With 4 rows, 14 columns and level 4, rows 0 to 3 get the pairs 1/13,
// 12/1, 13/12 and 31/43. `r` must be from 0 to rows - 1.
std::vector<int> Pdf417Symbol::rowCodewords(int r) const {
    const int g = 30 * (r / 3);
    const int R = rows, C = columns, L = ecLevel;
    int left = 0, right = 0;
    switch (r % 3) {
    case 0:
        left = g + (R - 1) / 3;
        right = g + C - 1;
        break;
    case 1:
        left = g + 3 * L + (R - 1) % 3;
        right = g + (R - 1) / 3;
        break;
    default:
        left = g + C - 1;
        right = g + 3 * L + (R - 1) % 3;
        break;
    }
    std::vector<int> out{left};
    out.insert(out.end(), codewords.begin() + r * C, codewords.begin() + (r + 1) * C);
    out.push_back(right);
    return out;
}

std::vector<std::vector<bool>> Pdf417Symbol::modules() const {
    std::vector<std::vector<bool>> m;
    m.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<bool> row;
        row.reserve(static_cast<size_t>(width()));
        auto put = [&](uint32_t pattern, int n) {
            for (int i = n - 1; i >= 0; --i) row.push_back((pattern >> i) & 1);
        };
        put(kPdf417Start, 17);
        // The pattern table changes with r % 3, so neighbouring rows draw the same codeword from
        // different clusters.
        for (int v : rowCodewords(r)) put(kPdf417Patterns[static_cast<size_t>(r % 3)][static_cast<size_t>(v)], 17);
        put(kPdf417Stop, 18);
        m.push_back(std::move(row));
    }
    return m;
}

std::vector<Bar> Pdf417Symbol::bars(double moduleWidth, double rowHeight, double x0, double y0) const {
    std::vector<Bar> out;
    const std::vector<std::vector<bool>> m = modules();
    for (int r = 0; r < rows; ++r) {
        const std::vector<bool>& row = m[static_cast<size_t>(r)];
        for (size_t i = 0; i < row.size();) {
            if (!row[i]) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < row.size() && row[j]) ++j;
            // Modules i to j - 1 become one rectangle, so the 8-module bar that opens the start
            // pattern is a single shape without seams.
            out.push_back({x0 + static_cast<double>(i) * moduleWidth, y0 + r * rowHeight,
                           static_cast<double>(j - i) * moduleWidth, rowHeight});
            i = j;
        }
    }
    return out;
}

std::string Pdf417Symbol::svgPath(double moduleWidth, double rowHeight, double x0, double y0) const {
    const std::vector<Bar> all = bars(moduleWidth, rowHeight, x0, y0);
    std::string d;
    d.reserve(all.size() * 24);
    // Moves after M are relative: a bar 8 wide and 3 high at (2, 2) gives "M2 2h8v3h-8z".
    for (const Bar& b : all) {
        if (!d.empty()) d += ' ';
        d += 'M';
        appendNumber(d, b.x);
        d += ' ';
        appendNumber(d, b.y);
        d += 'h';
        appendNumber(d, b.width);
        d += 'v';
        appendNumber(d, b.height);
        d += 'h';
        appendNumber(d, -b.width);
        d += 'z';
    }
    return d;
}

std::string Pdf417Symbol::svgElement(double moduleWidth, double rowHeight, double quiet) const {
    // The quiet zone scales with the module width on all four sides, top and bottom included. With
    // the defaults, 14 columns and 4 rows give 307 + 4 by 12 + 4.
    const double q = quiet * moduleWidth;
    const double w = width() * moduleWidth + 2 * q, h = rows * rowHeight + 2 * q;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + number(w) + " " + number(h) + "\" width=\"" +
           number(w) + "\" height=\"" + number(h) + "\" shape-rendering=\"crispEdges\"><rect width=\"" + number(w) +
           "\" height=\"" + number(h) + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" +
           svgPath(moduleWidth, rowHeight, q, q) + "\"/></svg>";
}

} // namespace t1::print
