/*
 * Builds page and footer names by comparing exact strings: form name, province, job kind and a few
 * facts about the copy. jobPageName picks the one page a copy prints on; printPageVariants lists
 * the names possible for a form without seeing a copy, so a name added to the first belongs in the
 * second too. formNumberText stands apart: it works from the form number and the page position,
 * and keeps its T2203 count in the caller's variable, which makes the order of its calls matter.
 */
#include "print/view/PrintNames.h"

#include "forms/figures/Provinces.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace t1print {

namespace {

// Serves both the membership test and the loop that spells out the T1 pages, so a code added here
// brings new page names with it.
constexpr std::array<const char*, 13> kCodes = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                "NU", "ON", "PE", "QC", "SK", "YT"};

// An empty text is refused, so a field named by the stem alone, without a row number, is not taken
// for a row.
bool digitsOnly(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A T1273 or T1274 copy with an entry on section 7's or 8's rows 11 to 50
// prints on the long page.
bool longHarmonizedPage(const t1::FormData& copy) {
    for (const char* stem : {"section7_code", "section8_code"}) {
        const std::string_view s = stem;
        for (const t1::FieldData* f : copy.fieldDatas) {
            const std::string_view name = f->fieldName;
            if (name.substr(0, s.size()) != s || !digitsOnly(name.substr(s.size()))) continue;
            // section8_code12 leaves "12", a row in range; section7_code10 leaves row 10 and keeps
            // the short page.
            const int row = std::atoi(std::string(name.substr(s.size())).c_str());
            if (row >= 11 && row <= 50 && !f->value.empty()) return true;
        }
    }
    return false;
}

std::string withYear(const std::string& s) { return s + " (" + t1::currFormYear + ")"; }

} // namespace

// The match is exact and case-sensitive. An empty code or "MJ" is refused, and the T1 then falls
// back to a page without a province.
bool provinceCode(std::string_view code) {
    return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

std::string jobPageName(JobKind job, const t1::FormData& copy, int j, int pageCount, const std::string& province,
                        bool t1134Filed) {
    const std::string form = copy.parent ? copy.parent->formName : std::string();
    const bool mailing = job == JobKind::Mailing;
    const std::string& pr = province;
    if (form == "T1") {
        // NU takes the plain T1 here, yet has condensed pages of its own below.
        if (!mailing) return provinceCode(pr) && pr != "NU" ? "T1-" + pr : "T1";
        // A page count of 1 to 4 becomes -C4 to -C7: two pages in ON give T1-ON-C5. Any other
        // count gives the full T1, without the province.
        if (pageCount >= 5 || pageCount < 1) return "T1";
        const std::string suffix = "-C" + std::to_string(pageCount + 3);
        return (provinceCode(pr) ? "T1-" + pr : "T1") + suffix;
    }
    if (form == "T1273" || form == "T1274") return longHarmonizedPage(copy) ? form + "-L" : form;
    if (form == "T1WS") return pr == "QC" ? "T1WS-QC" : form;
    if (form == "S2" || form == "S8" || form == "S11") return !mailing && pr == "QC" ? form + "-QC" : form;
    if (form == "S5A") {
        if (mailing) return "S5A-1";
        return pr == "ON" || pr == "BC" || pr == "QC" || pr == "YT" ? "S5A-" + pr : form;
    }
    if (form == "S6") return !mailing && (pr == "AB" || pr == "NU" || pr == "QC") ? "S6-" + pr : form;
    if (form == "S12") return !mailing && j > 0 ? "S12A" : form;
    if (form == "GST370") return "GST370-1";
    if (form == "T1135A") return j == 0 ? "T1135A-1" : form;
    if (form == "T1134KEY") return j == 0 ? "T1134KEY-1" : form;
    if (form == "T11341") return t1134Filed ? "T11341-R" : form;
    if (form == "T2203") return mailing ? "T2203C" : form;
    return form;
}

std::vector<std::string> printPageVariants(std::string_view formView) {
    const std::string form(formView);
    std::vector<std::string> out = {form};
    // The table and the rules below can give the same name twice; the first one stays, which also
    // keeps the form's own name in front.
    auto add = [&out](std::string n) {
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    };
    // The single-form command's names (the shell's rules).
    for (const t1::prov::ProvincePrint& row : t1::prov::kProvincePrints)
        if (form == row.form)
            for (const char* code : row.provinces)
                if (code) add(t1::prov::withProvince(row.name, code));
    if (form == "T1") {
        for (const char* code : kCodes) {
            if (std::string_view(code) != "NU") add(std::string("T1-") + code);
            // 4 to 7 are the suffixes jobPageName makes from 1 to 4 condensed pages; both ranges
            // have to change together.
            for (int c = 4; c <= 7; ++c) add(std::string("T1-") + code + "-C" + std::to_string(c));
        }
        for (int c = 4; c <= 7; ++c) add("T1-C" + std::to_string(c));
    }
    if (form == "T1273" || form == "T1274") {
        add(form + "-L");
        add(form + "L");
    }
    if (form == "T1WS" || form == "S2" || form == "S8" || form == "S11") add(form + "-QC");
    if (form == "S5A") {
        add("S5A-1");
        for (const char* code : {"ON", "BC", "QC", "YT"}) add(std::string("S5A-") + code);
    }
    if (form == "S6")
        for (const char* code : {"AB", "NU", "QC"}) add(std::string("S6-") + code);
    if (form == "S12") add("S12A");
    if (form == "GST370") {
        add("GST370-1");
        add("GST370-2");
    }
    if (form == "T1135A" || form == "T1134KEY") add(form + "-1");
    if (form == "T11341") add("T11341-R");
    if (form == "T2203") {
        add("T2203C");
        add("T2203C-7");
    }
    return out;
}

std::string provinceName(std::string_view code) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"AB", "Alberta"},
        {"BC", "British Columbia"},
        {"MB", "Manitoba"},
        {"NB", "New Brunswick"},
        {"NL", "Newfoundland and Labrador"},
        {"NS", "Nova Scotia"},
        {"NT", "Northwest Territories"},
        {"NU", "Nunavut"},
        {"ON", "Ontario"},
        {"PE", "Prince Edward Island"},
        {"QC", "Quebec"},
        {"SK", "Saskatchewan"},
        {"YT", "Yukon Territory"},
        {"MJ", "Multiple Jurisdiction"},
    };
    for (const auto& [c, name] : kNames)
        if (code == c) return name;
    return std::string(code);
}

std::string formNumberText(const std::string& shortName, const std::string& formNumber, int pageNum,
                           const std::string& province, int& t2203Count) {
    const std::string y = t1::currFormYear;
    if (formNumber.empty()) return shortName + " (" + y + ")";
    // Whole division: pageNum 2 and 3 both give 1, 4 gives 2, and the first div, with pageNum 1,
    // gives 0.
    int p = pageNum / 2;
    const std::string& pr = province;
    std::string n = formNumber;
    if (n == "5000-R") {
        static constexpr std::pair<const char*, const char*> kT1[] = {
            {"BC", "5010-R"}, {"NB", "5004-R"}, {"NL", "5001-R"}, {"NS", "5003-R"}, {"NT", "5012-R"},
            {"NU", "5014-R"}, {"ON", "5006-R"}, {"PE", "5002-R"}, {"QC", "5005-R"}, {"YT", "5011-R"},
            {"MB", "5015-R"}, {"SK", "5015-R"}, {"AB", "5015-R"},
        };
        for (const auto& [c, number] : kT1)
            if (pr == c) n = number;
    } else if (n == "5000-S1" || n == "5000-S2" || n == "5000-S8" || n == "5000-S11" || n == "5000-D1") {
        // Only the leading four digits change: 5000-S11 becomes 5005-S11.
        if (pr == "QC") n = "5005" + n.substr(4);
    } else if (n == "5000-S6") {
        if (pr == "AB") n = "5009-S6";
        else if (pr == "BC") n = "5010-S6";
        else if (pr == "NU") n = "5014-S6";
        else if (pr == "QC") n = "5005-S6";
    } else if (n == "5007-C") {
        if (p == 3) n = "5007-A";
    } else if (n == "T2091(IND)") {
        n = p > 4 ? "T2091(IND)WS (" + y + ")" : "T2091(IND) (" + y + ")";
    } else if (n == "9407-C") {
        n = p > 2 ? "9407-A (" + y + ")" : "9407-C (" + y + ")";
    } else if (n == "T2203") {
        // Each call counts, also one whose p matches no case. Starting from zero, pageNum 1 leaves
        // "T2203", pageNum 2 gives E1, and pageNum 3, again p 1 but the third call, is moved to 11
        // and gives E3. Skipping or reordering calls would change the footers.
        ++t2203Count;
        if (t2203Count > 2 && p == 1) p = 11;
        if (p == 1) n = "T2203 E1 (" + y + ")";
        else if (p == 2) n = "T2203 E2 (" + y + ")";
        else if (p == 3 || p == 4) n = "9400-S1";
        else if (p == 5 || p == 6) n = "9400-S2";
        else if (p == 7 || p == 8) n = "9400-S3";
        else if (p == 9 || p == 10) n = "9400-S4";
        else if (p == 11) n = "T2203 E3 (" + y + ")";
    }
    // Numbers that don't start with T, such as 5006-R or 9400-S1, go out without a year. The
    // branches above may have added it already, so the ending is checked to keep it from appearing
    // twice.
    if (n.empty() || n[0] != 'T') return n;
    const std::string tail = "(" + y + ")";
    if (n.size() >= 4 && n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0) return n;
    return withYear(n);
}

} // namespace t1print
