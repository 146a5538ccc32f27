// Rounding and the normalisation of every field type.
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/TypedText.h"
#include "model/NumberText.h"
#include "model/Trim.h"

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace t1 {
namespace {

TEST(Rounding, HalfAwayFromZeroOnTheDecimalValue) {
    struct Case { double x; int d; double want; };
    const Case cases[] = {
        {2.675, 2, 2.68}, {1.005, 2, 1.01}, {0.125, 2, 0.13}, {-0.125, 2, -0.13},
        {2.5, 0, 3},      {-2.5, 0, -3},    {2.495, 0, 2},    {2.495, 2, 2.5},
        {1234.5, 2, 1234.5}, {0.045, 2, 0.05}, {8.345, 2, 8.35}, {0.0505, 4, 0.0505},
        {1e20, 2, 1e20},  {0, 2, 0},        {99.995, 2, 100.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundTo(c.x, c.d), c.want) << c.x << " to " << c.d;
}

// One trim for every layer: only the chosen characters go, only at the ends.
TEST(Trim, TakesTheChosenCharactersOffBothEndsOnly) {
    struct Case { std::string_view in, chars, want; };
    const Case cases[] = {
        {" \t a b \t ", kBlanks, "a b"},
        {"\r\n a\tb \n", kBlanks, "\r\n a\tb \n"},
        {"\r\n a\tb \n", " \t\r\n", "a\tb"},
        {"\f\v x \v", kWhiteSpace, "x"},
        {"\t x \t", " ", "\t x \t"},
        {" \t \t", kBlanks, ""},
        {"", kBlanks, ""},
        {"\xC2\xA0x", kWhiteSpace, "\xC2\xA0x"},   // a no-break space is not a blank here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimView(c.in, c.chars), c.want) << '"' << c.in << '"';
        EXPECT_EQ(trim(c.in, c.chars), c.want) << '"' << c.in << '"';
    }
    const std::string_view s = "  kept  ";
    EXPECT_EQ(trimView(s).data(), s.data() + 2);   // a view into the text itself
}

TEST(Numbers, LeadingNumberOfAText) {
    EXPECT_DOUBLE_EQ(numberOf("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(numberOf("-3"), -3);
    EXPECT_DOUBLE_EQ(numberOf("+4"), 4);
    EXPECT_DOUBLE_EQ(numberOf(".5"), 0.5);
    EXPECT_DOUBLE_EQ(numberOf("1e3"), 1000);
    EXPECT_DOUBLE_EQ(numberOf("abc"), 0);
    EXPECT_DOUBLE_EQ(numberOf("inf"), 0);
    EXPECT_DOUBLE_EQ(numberOf(""), 0);
    EXPECT_DOUBLE_EQ(numberOf("12.34.56"), 12.34);
    EXPECT_DOUBLE_EQ(numberOf("-.25x"), -0.25);
    EXPECT_DOUBLE_EQ(numberOf("7e"), 7);
    EXPECT_DOUBLE_EQ(numberOf("1234567890123456789012"), 1234567890123456789012.0);
    EXPECT_TRUE(std::signbit(numberOf("-0.00")));
    // Whatever its length, a decimal text reads as the nearest number.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        std::string t = (i % 3 == 0) ? "-" : "";
        const int whole = static_cast<int>(rng() % 12), decimals = static_cast<int>(rng() % 10);
        for (int k = 0; k < whole; ++k) t += static_cast<char>('0' + rng() % 10);
        if (decimals) t += ".";
        for (int k = 0; k < decimals; ++k) t += static_cast<char>('0' + rng() % 10);
        if (whole + decimals == 0) continue;
        double ref = 0;
        const char* b = t.data() + (t[0] == '-');
        std::from_chars(b, t.data() + t.size(), ref);
        ASSERT_EQ(numberOf(t), t[0] == '-' ? -ref : ref) << t;
    }
    EXPECT_EQ(fmtGrouped(-1234567.891, 2), "-1,234,567.89");
    EXPECT_EQ(fmtF(1234.5), "1234.500000");
    EXPECT_EQ(fmtWhole(2.5), "3");
    EXPECT_EQ(fmtFixed(-0.001, 2), "0.00");
}

// The formatters write what std::to_chars writes for the same decimals
// (they take a quicker way for ordinary amounts): whole amounts, cents,
// values near a tie at the last decimal, binary ties (0.125), negatives,
// huge values; grouped with "," every three digits.
TEST(Numbers, FormattersWriteWhatToCharsWrites) {
    auto reference = [](double x, int d, bool grouped) {
        if (x == 0) x = 0;
        char buf[400];
        auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
        std::string s(buf, r.ptr);
        if (!grouped) return s;
        const size_t start = s[0] == '-' ? 1 : 0;
        size_t dot = s.find('.');
        if (dot == std::string::npos) dot = s.size();
        for (size_t i = dot; i > start + 3; i -= 3) s.insert(i - 3, ",");
        return s;
    };
    std::vector<double> xs = {0.0, -0.0, 0.125, -0.125, 2.675, 1.005, 0.0000005, 0.0000015, 999999.9999995,
                              1234567.891, -1234567.891, 99.995, 1e15, 8.9e15, 1e16, 1e20, -0.001,
                              0.1 + 0.2, 123456789012.345678, 4503599627370495.5};
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double m = unit(rng) * std::pow(10.0, i % 14);
        xs.push_back(m);
        xs.push_back(std::round(m));                   // whole amounts
        xs.push_back(std::round(m * 100) / 100);       // cents
        xs.push_back(std::round(m * 1e6) / 1e6);       // what "%f" keeps
        xs.push_back(std::round(m * 8) / 8 + 0.0005);   // near ties
    }
    for (double x : xs) {
        ASSERT_EQ(fmtF(x), reference(x, 6, false)) << x;
        // A store's text, and the number it reads as.
        char text[400];
        double written = -1;
        const std::string wrote(text, writeF(x, text, written));
        ASSERT_EQ(wrote, reference(x, 6, false)) << x;
        ASSERT_EQ(written, numberOf(wrote)) << x;
        for (int d : {0, 1, 2, 3, 4, 9}) {
            const double r = roundTo(x, d);
            ASSERT_EQ(fmtFixed(x, d), reference(r, d, false)) << x << " to " << d;
            ASSERT_EQ(fmtGroupedRounded(r, d), reference(r, d, true)) << x << " to " << d;
        }
    }
}

TEST(Numbers, UserSeparatorsOnlyAtTheEdge) {
    // A "." group separator must not touch a model number; the groups stay
    // marked so that the entry check can see where they were.
    EXPECT_EQ(userToModel("1.234,56", ",", "."), "1,234.56");
    EXPECT_EQ(userToModel("1\xC2\xA0" "234,5", ",", "\xC2\xA0"), "1,234.5");
    EXPECT_EQ(userToModel("1234,50", ".", ","), "1234,50");
    EXPECT_EQ(modelToUser("1,234.56", ",", "\xC2\xA0"), "1\xC2\xA0" "234,56");
}

struct NormCase {
    int type, sub, dec;
    bool noAutoClear;
    const char* in;
    const char* value;
    double num;
    double round;
    const char* disp;
};

class Normalise : public ::testing::TestWithParam<NormCase> {};

// A field of the case's type, holding nothing yet.
void declareAs(FieldData& f, const NormCase& c) {
    f.fieldName = "f";
    f.fieldType = static_cast<int8_t>(c.type);
    f.fieldSubType = static_cast<int8_t>(c.sub);
    f.fieldDec = static_cast<int8_t>(c.dec);
    f.noAutoClear = c.noAutoClear;
}

TEST_P(Normalise, StoresTheFourForms) {
    const NormCase& c = GetParam();
    FieldData f;
    declareAs(f, c);
    f.setFieldValue(c.in);
    EXPECT_EQ(f.value, c.value);
    EXPECT_DOUBLE_EQ(f.numValue, c.num);
    if (c.type == kMoney || c.type == kNumber) {
        EXPECT_DOUBLE_EQ(f.roundValue, c.round);
    }
    EXPECT_EQ(f.dispValue, c.disp);

    // A field declared with the text while a model is built stores the same,
    // the first time and when the stored forms of the text are kept.
    const bool inited = calculation_inited, done = initDone;
    calculation_inited = initDone = false;
    for (int k = 0; k < 2; ++k) {
        FieldData p;
        declareAs(p, c);
        p.presetValue(c.in);
        EXPECT_EQ(p.value, f.value);
        EXPECT_EQ(p.dispValue, f.dispValue);
        EXPECT_DOUBLE_EQ(p.numValue, f.numValue);
        EXPECT_DOUBLE_EQ(p.roundValue, f.roundValue);
    }
    calculation_inited = inited;
    initDone = done;
}

// A zero stored over an amount shown takes its blank (or, in a field that
// keeps its zeros, its zero) in place of the amount.
TEST(Normalise, AZeroOverAnAmountShowsAsAZero) {
    const NormCase cases[] = {
        {1, 0, 2, false, "0", "", 0, 0, ""},    {1, 0, 2, true, "0", "", 0, 0, "0.00"},
        {2, 0, 1, false, "0", "", 0, 0, ""},    {2, 0, 1, true, "0", "", 0, 0, "0.0"},
        {3, 0, 0, false, "0", "", 0, 0, ""},    {3, 0, 0, true, "0", "", 0, 0, "0%"},
        {1, 8, 2, false, "0", "", 0, 0, ""},
    };
    for (const NormCase& c : cases) {
        FieldData f;
        declareAs(f, c);
        f.setFieldValue("12");
        f.setFieldValue(c.in);
        EXPECT_EQ(f.dispValue, c.disp) << "type " << c.type << (c.noAutoClear ? ", zeros kept" : "");
    }
}

#define LONG_TEXT                                                                                            \
    "A text of a hundred and twenty characters, longer than any name: a field's preset text may be as long as " \
    "this one, or more."
INSTANTIATE_TEST_SUITE_P(
    EveryType, Normalise,
    ::testing::Values(
        // money
        NormCase{1, 0, 2, false, "1,234.5", "1234.5", 1234.5, 1234.5, "1,234.50"},
        NormCase{1, 0, 2, false, "$0.125", "0.125", 0.13, 0.13, "0.13"},
        NormCase{1, 0, 0, false, "2.5", "2.5", 2.5, 3, "2.50"},
        NormCase{1, 0, 0, false, "-2.5", "-2.5", -2.5, -3, "-2.50"},
        NormCase{1, 0, 0, false, "2.495", "2.495", 2.5, 2, "2.50"},
        NormCase{1, 0, 2, false, "2.675", "2.675", 2.68, 2.68, "2.68"},
        NormCase{1, 0, 2, false, "0", "0", 0, 0, ""},
        NormCase{1, 0, 2, false, "", "", 0, 0, ""},
        NormCase{1, 0, 2, true, "0", "0", 0, 0, "0.00"},
        NormCase{1, 0, 2, true, "", "", 0, 0, ""},
        NormCase{1, 0, 2, false, "abc", "abc", 0, 0, ""},
        NormCase{1, 10, 0, false, "1234.4", "1234.4", 1234.4, 1234, "1,234"},
        NormCase{1, 0, 2, false, "0.004", "0.004", 0, 0, ""},
        NormCase{1, 10, 0, false, "0.4", "0.4", 0.4, 0, "0"},   // a number that is not zero, shown rounded
        // number
        NormCase{2, 0, 1, false, "1,234.56", "1234.56", 1234.6, 1234.6, "1,234.6"},
        NormCase{2, 0, 0, false, "$7", "$7", 0, 0, ""},
        NormCase{2, 0, 1, false, "0", "0", 0, 0, ""},
        NormCase{2, 0, 1, true, "0", "0", 0, 0, "0.0"},
        // percent
        NormCase{3, 0, 2, false, "5.05", "5.05", 0.0505, 0, "5.05%"},
        NormCase{3, 0, 0, false, "12.5%", "12.5", 0.13, 0, "13%"},
        NormCase{3, 0, 0, false, "0", "0", 0, 0, ""},
        NormCase{3, 0, 0, true, "0%", "0", 0, 0, "0%"},
        // flag
        NormCase{4, 0, 0, false, "True", "True", 0, 0, "True"},
        // social insurance number
        NormCase{5, 0, 0, false, "123 456 789", "123456789", 123456789, 0, "123-456-789"},
        NormCase{5, 0, 0, false, "123-456-789", "123456789", 123456789, 0, "123-456-789"},
        NormCase{5, 0, 0, false, "1234567", "1234567", 1234567, 0, "001-234-567"},
        NormCase{5, 0, 0, false, "0", "0", 0, 0, ""},
        // year, two-digit year, month, day
        NormCase{6, 0, 0, false, "2024", "2024", 2024, 0, "2024"},
        NormCase{6, 0, 0, false, "5", "5", 5, 0, "0005"},
        NormCase{7, 0, 0, false, "0", "0", 0, 0, "00"},
        NormCase{8, 0, 0, false, "3", "3", 3, 0, "03"},
        NormCase{8, 0, 0, false, "0", "0", 0, 0, ""},
        NormCase{9, 0, 0, false, "31", "31", 31, 0, "31"},
        // phone
        NormCase{10, 0, 0, false, "(613) 555-1234", "6135551234", 6135551234, 0, "(613) 555-1234"},
        NormCase{10, 0, 0, false, "613-555-12345678", "6135551234", 6135551234, 0, "(613) 555-1234"},
        // NISA PIN
        NormCase{11, 0, 0, false, "123", "00000123", 123, 0, "00000123"},
        NormCase{11, 0, 0, false, "", "", 0, 0, ""},
        // postal code and upper-case text
        NormCase{0, 5, 0, false, "k1a 0b1", "K1A0B1", 0, 0, "K1A0B1"},
        NormCase{0, 5, 0, false, "k1a0b1", "K1A0B1", 0, 0, "K1A0B1"},
        NormCase{0, 5, 0, false, "k1 a0b1", "K1 A0B1", 0, 0, "K1 A0B1"},
        NormCase{0, 17, 0, false, "abc", "ABC", 0, 0, "ABC"},
        NormCase{0, 0, 0, false, "Mixed Case", "Mixed Case", 0, 0, "Mixed Case"},
        // a text longer than the kept forms of preset texts take
        NormCase{0, 0, 0, false, LONG_TEXT, LONG_TEXT, 0, 0, LONG_TEXT},
        // identification numbers
        NormCase{12, 0, 0, false, "ab12", "AB12", 0, 0, "AB12"},
        NormCase{15, 0, 0, false, "ts012345", "TS012345", 0, 0, "TS012345"},
        NormCase{18, 0, 0, false, "123456789rc0001", "123456789RC0001", 0, 0, "123456789RC0001"},
        // beyond the types: nothing is stored
        NormCase{19, 0, 0, false, "x", "", 0, 0, ""}));
#undef LONG_TEXT

} // namespace
} // namespace t1
