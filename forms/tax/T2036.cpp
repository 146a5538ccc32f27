#include "forms/tax/T2036.h"

#include "forms/Formula.h"
#include "forms/Rows.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;

namespace {
std::string stripped(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}
} // namespace

const CalcTable& FormT2036::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T2036Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT2036::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/tax/T2036Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT2036::add_fields() {
    FormData::add_fields();
    for (int k = 0; k < kCountries; ++k) new_field("amountCountry" + std::to_string(k), kMoney);
    pageNum = 1;
    new_fields({{"foreign_country", kText}, {"country_name", kText}, {"line1", kMoney}, {"line2", kMoney},
                {"line3", kMoney}, {"line4_1", kMoney}, {"line4_2", kMoney}, {"line4_3", kMoney},
                {"line4", kMoney}, {"line5", kMoney}});
}

// The country numbers of T2209: 0 (or empty) for the first country, 1 to 4.
bool FormT2036::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName != "foreign_country" || stripped(typedText).empty()) return true;
    const std::string v = stripped(typedText);
    if (v.size() == 1 && v[0] >= '0' && v[0] <= '4') return true;
    setMsgBox("The foreign country number must be 0, 1, 2, 3 or 4.");
    return false;
}

int FormT2036::printNum() { return printWhenAny(*this, {"line5"}); }

int FormT2036::country() {
    const std::string v = stripped(text("foreign_country"));
    return v.size() == 1 && v[0] >= '1' && v[0] <= '4' ? v[0] - '0' : 0;
}

// The country's slot of a T2209 result, the largest over its copies.
double FormT2036::largestSlot(const char* prefix) {
    return fieldMaxValue(prefix + std::to_string(country()), "T2209");
}

void FormT2036::line1_cal() { result(largestSlot("line1_country")); }

// The federal credit already allowed for the tax: under the minimum tax,
// the special foreign tax credit (British Columbia: the credit before the
// business part; Ontario: its share of the special credits).
void FormT2036::line2_cal() {
    if (num("part5_line11", "T691") == 0) return result(largestSlot("line3_country"));
    const std::string province = text("dec31_province_internal", "ID");
    if (province == "BC") return result(largestSlot("entitleCountry"));
    if (province == "ON") return result(largestSlot("ON_specialForeignTaxCredit"));
    result(largestSlot("specialForeignTaxCredit"));
}

void FormT2036::line4_1_cal() { result(largestSlot("line2_1_country")); }
void FormT2036::line4_2_cal() {
    result(formula::severalJurisdictions() ? num("line2_2MJ", "T2209") : num("line2_2", "T2209"));
}

namespace {
double at(const char* form, const char* line) { return FormData::num(line, form); }

// The provincial tax otherwise payable, from the 428 form of the province
// of residence (the 428MJ form when the income is allocated over several
// jurisdictions).
double provincialTax(const std::string& p, bool mj) {
    if (p == "AB")
        return mj ? at("AB428MJ", "line32") + at("AB428MJ", "line13") * at("AB428MJ", "line19")
                  : at("AB428", "line61") + at("AB428", "line61520");
    if (p == "BC")
        return mj ? at("BC428MJ", "line36") - at("BC428MJ", "line24") * at("BC428MJ", "line26")
                  : at("BC428", "line70") - at("BC428", "line69");
    if (p == "ON") {
        // Ontario tax before the surtax, less the part of the health
        // premium and surtax above it.
        const double tax = mj ? at("ON428MJ", "line42") : at("ON428", "line69");
        const double after = mj ? at("ON428MJ", "line55") : at("ON428", "line78");
        return floorZero(tax - floorZero(after - tax));
    }
    struct Line {
        const char* province;
        const char* form;
        const char* line;
        const char* formMJ;
        const char* lineMJ;
    };
    static constexpr Line kLines[] = {
        {"MB", "MB428", "line72", "MB428MJ", "line34"}, {"NB", "NB428", "line65", "NB428MJ", "line28"},
        {"NL", "NL428", "line72", "NL428MJ", "line36"}, {"NS", "NS428", "line58", "NS428MJ", "line29"},
        {"NT", "NT428", "line61", "NT428MJ", "line28"}, {"NU", "NU428", "line62", "NU428MJ", "line20"},
        {"PE", "PE428", "line88", "PE428MJ", "line53"}, {"SK", "SK428", "line68", "SK428MJ", "line30"},
        {"YT", "YT428", "line60", "YT428MJ", "line28"},
    };
    for (const Line& l : kLines)
        if (p == l.province) return mj ? at(l.formMJ, l.lineMJ) : at(l.form, l.line);
    return 0;   // no 428: Quebec, outside Canada
}
} // namespace

void FormT2036::line4_3_cal() {
    result(provincialTax(text("dec31_province_internal", "ID"), formula::severalJurisdictions()));
}

void FormT2036::line4_cal() {
    const double net = num("line4_2");
    if (net == 0) return resultWhole(0);
    result(num("line4_1") / net * num("line4_3"));
}
void FormT2036::line5_cal() { result(std::min(num("line3"), num("line4"))); }

void FormT2036::inSlot(int k) {
    if (country() != k) return resultWhole(0);
    result(num("line5"));
}
void FormT2036::amountCountry0_cal() { inSlot(0); }
void FormT2036::amountCountry1_cal() { inSlot(1); }
void FormT2036::amountCountry2_cal() { inSlot(2); }
void FormT2036::amountCountry3_cal() { inSlot(3); }
void FormT2036::amountCountry4_cal() { inSlot(4); }

} // namespace t1
