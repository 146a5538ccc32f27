/*
 * Spreads a lump-sum payment over yearly lines and keeps, for each line, a total across all copies
 * of the form. The lines are numbered 68518 to 68560 and handled by their last two digits, from
 * which the declarations, fields and formulas build the same names. line68519 adds up one copy's
 * principal, while the sum_ fields reach over every copy.
 */
#include "forms/employment/T1198.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"

#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace t1 {

using formula::n;

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T1198Lines.inc"
#include "forms/Rows.inc"
};

constexpr int kFirstLine = 18;   // line 68518, the whole payment
constexpr int kFirstYear = 20;   // line 68520, the first year's principal
constexpr int kLastLine = 60;    // line 68560, the current year's principal

// line(20) gives "line68520"; the number must have two digits for the name to be right.
std::string line(int k) { return "line685" + std::to_string(k); }

} // namespace

std::span<const LineDecl> FormT1198::lines() {
    static const std::vector<LineDecl> lines = [] {
        // The deque owns the generated names and does not move them as it grows, so the pointers
        // in the declarations stay valid.
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out(std::begin(kLines), std::end(kLines));
        for (int k = kFirstLine; k <= kLastLine; ++k) out.push_back({keep("sum_" + line(k)), keep(line(k))});
        return out;
    }();
    return lines;
}

const CalcTable& FormT1198::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T1198Lines.inc"
#include "forms/Rows.inc"
                             },
                             {CHART(sum_line685)}};
    // The method receives the digits after the prefix, so 20 stands for sum_line68520 and reads
    // line68520.
    return t;
}

void FormT1198::add_fields() {
    // Static, because the year field is handed a pointer into this string; it is filled from
    // currTaxYear on the first call only.
    static const std::string year = std::to_string(currTaxYear);
    FormData::add_fields();
    pageNum = 0;
    // Each total is worked again in every copy when any copy's line changes.
    constexpr int kEveryCopy = 18;
    for (int k = kFirstLine; k <= kLastLine; ++k)
        new_field("sum_" + line(k), kMoney, kEveryCopy, -1, nullptr, true);
    pageNum = 1;
    new_fields({{"name", kText}, {"SIN", kSIN}, {"year", kYear, 0, -1, year.c_str()}, {"description", kText},
                {"total_interest", kMoney}, {"total_principle_prior", kMoney}});
    for (int k = kFirstLine; k <= kLastLine; ++k) new_field(line(k), kMoney);
    for (const char* f : {"cert_name", "cert_position", "cert_date"}) new_field(f, kText);
    pageNum = 2;
}

int FormT1198::printNum() { return printWhenAny(*this, {"line68519"}); }

void FormT1198::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT1198::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1198::line68519_cal() {
    double s = 0;
    for (int k = kFirstYear; k <= kLastLine; ++k) s += n(line(k));
    result(s);
}
// A line's total over every copy of the form.
void FormT1198::sum_line685_cal(int row) { result(fieldSumValue(line(row))); }

} // namespace t1
