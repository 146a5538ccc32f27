// The PDF417 encoder: its pattern table, its error correction, the shape of
// its symbols, and symbols read back by an independent decoder (zxing-cpp).
#include "print/PDF417.h"
#include "tests/print/Decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace t1::print {
namespace {

// Six bytes whose byte compaction gives the codewords 0, a, b, c, d.
std::string groupFor(int a, int b, int c, int d) {
    // Reads the four arguments as base 900 digits, so each must lie in 0 to 899. The largest
    // value, 900^4 - 1, is below 2^48 and fits six bytes, and the fifth, leading base 900 digit is
    // therefore 0.
    uint64_t v = ((static_cast<uint64_t>(a) * 900 + b) * 900 + c) * 900 + d;
    std::string out(6, '\0');
    // Filled from the last byte back, which puts the most significant byte first, the order byte
    // compaction reads. groupFor(0, 0, 1, 0) is 900 = 0x384 and gives 00 00 00 00 03 84.
    for (int i = 5; i >= 0; --i) {
        out[static_cast<size_t>(i)] = static_cast<char>(v & 0xff);
        v >>= 8;
    }
    return out;
}

// Even indexes are the bars, odd ones the spaces. With 17 modules and no run under 1 or over 6 the
// sum of bars cannot fall below -9, so adding 9 keeps % from giving a negative result. Runs
// 3,1,1,1,1,1,3,6 give 3 - 1 + 1 - 3 + 9 = 9, cluster 0.
int clusterOf(const std::vector<int>& runs) { return (runs[0] - runs[2] + runs[4] - runs[6] + 9) % 9; }

// Table index t holds cluster 3 * t, so the clusters are 0, 3 and 6.
TEST(Pdf417Table, EveryPatternIsAFourBarSeventeenModuleCharacterOfItsCluster) {
    for (int t = 0; t < 3; ++t) {
        std::set<uint32_t> seen;
        for (int v = 0; v < kPdf417Codewords; ++v) {
            const uint32_t p = kPdf417Patterns[t][v];
            SCOPED_TRACE("cluster " + std::to_string(3 * t) + " codeword " + std::to_string(v));
            ASSERT_LT(p, 1u << 17);
            ASSERT_TRUE(p & (1u << 16)) << "starts with a bar";
            ASSERT_FALSE(p & 1u) << "ends with a space";
            const std::vector<int> runs = runLengths(p);
            // Must stop the test on failure: clusterOf() reads runs[6] without a check of its own.
            ASSERT_EQ(runs.size(), 8u);
            for (int w : runs) {
                EXPECT_GE(w, 1);
                EXPECT_LE(w, 6);
            }
            EXPECT_EQ(clusterOf(runs), 3 * t);
            seen.insert(p);
        }
        EXPECT_EQ(seen.size(), 929u) << "cluster " << 3 * t << " has a pattern twice";
    }
    // The start pattern has 17 modules like any codeword. The stop pattern has 18 and nine runs,
    // so it ends in a bar and its width has to be passed.
    EXPECT_EQ(runLengths(kPdf417Start), (std::vector<int>{8, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(runLengths(kPdf417Stop, 18), (std::vector<int>{7, 1, 1, 3, 1, 1, 1, 2, 1}));
    // Pins one known entry to its place. The loop above would also accept a table whose valid
    // patterns stood in the wrong order.
    EXPECT_EQ(kPdf417Patterns[0][0], 0x1d5c0u);
}

TEST(Pdf417ErrorCorrection, GeneratorsAndCodewordsVanishAtThePowersOfThree) {
    // Lowest power first, with the leading 1 left out: (x - 3)(x - 9) = x^2 - 12x + 27, and -12
    // mod 929 is 917.
    EXPECT_EQ(ecCoefficients(0), (std::vector<int>{27, 917}));
    EXPECT_EQ(ecCoefficients(1), (std::vector<int>{522, 568, 723, 809}));
    std::mt19937 rng(7);
    for (int level = 0; level <= 8; ++level) {
        // Level 0 has 2 correction codewords, level 8 has 512.
        const int k = 2 << level;
        ASSERT_EQ(static_cast<int>(ecCoefficients(level).size()), k);
        // Data and correction together come to 890 codewords at each level, for example 888 + 2 at
        // level 0 and 378 + 512 at level 8.
        std::vector<int> data(static_cast<size_t>(std::max(3, 900 - k - 10)));
        for (int& d : data) d = static_cast<int>(rng() % 929);
        std::vector<int> all = data;
        const std::vector<int> ec = errorCorrection(data, level);
        all.insert(all.end(), ec.begin(), ec.end());
        // The symbol polynomial c(x) = sum all[i] x^(n-1-i) has the roots 3^1..3^k.
        long root = 1;
        for (int i = 1; i <= k; ++i) {
            root = root * 3 % 929;
            long acc = 0;
            // Horner's rule, first codeword as the highest power. Reducing at each step keeps the
            // product below 929 * 929, which fits a 32-bit long.
            for (int c : all) acc = (acc * root + c) % 929;
            ASSERT_EQ(acc, 0) << "level " << level << " root 3^" << i;
        }
    }
}

TEST(Pdf417Shape, CodewordsRowsAndPadding) {
    PDF417 enc;
    // Six bytes: latch 924 and five codewords; seven: latch 901, five and one.
    auto six = enc.codewords("ABCDEF", {});
    ASSERT_TRUE(six);
    EXPECT_EQ((*six)[1], 924);
    // Index 0 is the length descriptor, 1 the latch and 2 to 6 the five byte codewords, so the
    // first pad is at 7.
    EXPECT_EQ((*six)[7], 900);
    auto seven = enc.codewords("ABCDEFG", {});
    EXPECT_EQ((*seven)[1], 901);
    // A byte left over after the groups of six stands as its own value, here at index 7, and the
    // pads move up by one.
    EXPECT_EQ((*seven)[7], 'G');
    EXPECT_EQ((*seven)[8], 900);

    // 12 bytes: 2 + 10 + 32 = 44 needed; 4 rows of 14 = 56: descriptor 24
    // (56 - 32), 924, ten byte codewords, twelve pads, 32 of correction.
    int rows = 0;
    auto twelve = enc.codewords("ABCDEFGHIJKL", {}, &rows);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(rows, 4);
    ASSERT_EQ(twelve->size(), 56u);
    EXPECT_EQ((*twelve)[0], 24);
    EXPECT_EQ((*twelve)[1], 924);
    // Counted only between the data and the correction, since a correction codeword may happen to
    // be 900 too.
    EXPECT_EQ(std::count(twelve->begin() + 12, twelve->begin() + 24, 900), 12);

    struct Case {
        int bytes, macro, rows, total;
    } cases[] = {
        {5, 0, 3, 42},      // 2 + 5 + 32 = 39 -> 3 rows
        {840, 0, 53, 742},  // 2 + 700 + 32 = 734 -> 53 rows, 8 pads
        {421, 4, 28, 392},  // 2 + 350 + 1 + 32 + 4 = 389 -> 28 rows
        {1068, 0, 66, 924}, // 2 + 890 + 32 = 924: the largest symbol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        MacroSegment m;
        // A first segment that is not the last, with one file id codeword, has a control block of
        // four. The macro column only switches the segment on here; its number is the block's
        // share of the sum.
        if (c.macro) m = {0, {0}, false};
        auto cw = enc.codewords(std::string(static_cast<size_t>(c.bytes), 'x'), m, &rows);
        ASSERT_TRUE(cw);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(static_cast<int>(cw->size()), c.total);
    }
    auto full = enc.codewords(std::string(840, 'x'), {});
    // The last 32 codewords are correction and are left out of the count: 742 - 734 = 8 pads.
    EXPECT_EQ(std::count(full->begin(), full->end() - 32, 900), 8);
    // 67 rows would be 938 codewords: no symbol.
    EXPECT_FALSE(enc.codewords(std::string(1074, 'x'), {}));
    // An oversized message gives an empty result from encode() as well. 2000 bytes need 2 + 1665 +
    // 2 + 32 = 1701 codewords, far past 924.
    EXPECT_FALSE(enc.encode(std::string(2000, 'x')));
}

TEST(Pdf417Shape, MacroBlockStandsAfterThePadsAndBeforeTheCorrection) {
    PDF417 enc;
    auto first = enc.codewords("first half", {0, {0}, false});
    auto second = enc.codewords("second half", {1, {0}, true});
    ASSERT_TRUE(first && second);
    auto blockOf = [](const std::vector<int>& cw, int n) {
        // Counts back from the end: 32 correction codewords at the default level, then the n
        // codewords of the block.
        return std::vector<int>(cw.end() - 32 - n, cw.end() - 32);
    };
    // The segment index is written as 100000 plus the index in base 900: 111 * 900 + 100 = 100000
    // for index 0, and 101 in the second place for index 1. The file id follows, and 922 closes
    // the last segment.
    EXPECT_EQ(blockOf(*first, 4), (std::vector<int>{928, 111, 100, 0}));
    EXPECT_EQ(blockOf(*second, 5), (std::vector<int>{928, 111, 101, 0, 922}));
    // 32 of correction and 4 of the block follow, so the 37th from the end is the codeword just
    // before the block.
    EXPECT_EQ((*first)[(*first).size() - 37], 900) << "a pad stands before the block";
    EXPECT_TRUE(MacroSegment{}.controlBlock().empty());
}

TEST(Pdf417Shape, RowIndicatorsOfA53RowSymbol) {
    auto s = PDF417().encode(std::string(840, 'x'));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->rows, 53);
    // Row 0 (cluster 0): left (53 - 1) / 3 = 17, right 14 - 1 = 13; row 1
    // (cluster 3): left 3 * 4 + 52 mod 3 = 13, right 17.
    EXPECT_EQ(s->rowCodewords(0).front(), 17);
    EXPECT_EQ(s->rowCodewords(0).back(), 13);
    EXPECT_EQ(s->rowCodewords(1).front(), 13);
    EXPECT_EQ(s->rowCodewords(1).back(), 17);
    // Row 3 starts the next group of three: 30 more.
    EXPECT_EQ(s->rowCodewords(3).front(), 47);
    const auto m = s->modules();
    ASSERT_EQ(m.size(), 53u);
    // Each row has 18 characters of 17 modules (start, left indicator, 14 data, right indicator,
    // stop), and the stop pattern adds one module: 307.
    EXPECT_EQ(m[0].size(), static_cast<size_t>(17 * 18 + 1));
    EXPECT_FALSE(s->svgPath().empty());
    EXPECT_NE(s->svgElement().find("<path fill=\"#000\" d=\"M"), std::string::npos);
}

// Every data codeword value 0 to 899 drawn in each of the three clusters,
// at three error correction levels, reads back as the bytes encoded.
TEST(Pdf417Decode, EveryCodewordValueInEveryClusterReadsBack) {
    for (int level : {2, 4, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PDF417 enc({14, level});
        std::array<std::vector<bool>, 3> covered;
        for (auto& c : covered) c.assign(900, false);
        std::vector<int> values(900);
        for (int i = 0; i < 900; ++i) values[static_cast<size_t>(i)] = i;
        std::mt19937 rng(static_cast<unsigned>(level));
        int symbols = 0;
        auto complete = [&] {
            for (auto& c : covered)
                if (std::find(c.begin(), c.end(), false) != c.end()) return false;
            return true;
        };
        // The cap ends the loop if some value never comes up; the check after it then reports the
        // gap.
        while (!complete() && symbols < 150) {
            std::shuffle(values.begin(), values.end(), rng);
            std::string bytes;
            // 600 bytes are 100 whole groups, so a symbol carries 400 of the shuffled values and
            // no leftover bytes.
            for (size_t g = 0; g + 4 <= values.size() && bytes.size() < 600; g += 4)
                bytes += groupFor(values[g], values[g + 1], values[g + 2], values[g + 3]);
            auto s = enc.encode(bytes);
            ASSERT_TRUE(s);
            ++symbols;
            // What the symbol carries: the data codewords of each row, by cluster.
            const int dataCount = s->codewords[0];
            // The descriptor counts itself, the latch, the data and the pads, so this range leaves
            // out the correction. Starting at 2 skips descriptor and latch, and the test below 900
            // skips the pads.
            for (int i = 2; i < dataCount; ++i)
                if (s->codewords[static_cast<size_t>(i)] < 900)
                    covered[static_cast<size_t>((i / s->columns) % 3)][static_cast<size_t>(s->codewords[i])] = true;
            ZXing::Result r = decode(*s);
            ASSERT_TRUE(r.isValid()) << "symbol " << symbols << " not read";
            ASSERT_EQ(bytesOf(r), bytes) << "symbol " << symbols;
        }
        EXPECT_TRUE(complete()) << "values left out after " << symbols << " symbols";
    }
}

TEST(Pdf417Decode, TextsOfEveryLengthClassReadBack) {
    PDF417 enc;
    // Lengths 1, 6, 14, 840 and 421: under one group, whole groups, and groups with two or one
    // bytes left over.
    for (std::string text : {std::string("A"), std::string("ABCDEF"), std::string("0123456789-EOD"),
                             std::string(840, 'Z'), std::string(421, '7')}) {
        auto s = enc.encode(text);
        ASSERT_TRUE(s);
        ZXing::Result r = decode(*s);
        ASSERT_TRUE(r.isValid()) << text.size();
        EXPECT_EQ(bytesOf(r), text);
    }
}

TEST(Pdf417Decode, TwoMacroSegmentsJoinIntoOneMessage) {
    std::string text;
    for (int i = 0; text.size() < 1000; ++i) text += std::to_string(i * 7919 % 100000) + "-";
    const size_t half = text.size() / 2 + 1;
    PDF417 enc;
    auto a = enc.encode(text.substr(0, half), {0, {0}, false});
    auto b = enc.encode(text.substr(half), {1, {0}, true});
    ASSERT_TRUE(a && b);
    ZXing::Result ra = decode(*a), rb = decode(*b);
    ASSERT_TRUE(ra.isValid() && rb.isValid());
    EXPECT_EQ(ra.sequenceIndex(), 0);
    EXPECT_EQ(rb.sequenceIndex(), 1);
    EXPECT_EQ(ra.sequenceId(), rb.sequenceId());
    // Handed over in reverse, so the text comes out right only if the merge goes by sequence index
    // and not by argument order.
    ZXing::Result joined = ZXing::MergeStructuredAppendSequence({rb, ra});
    ASSERT_TRUE(joined.isValid());
    EXPECT_EQ(bytesOf(joined), text);
}

} // namespace
} // namespace t1::print
