/*
 * Answers small questions for the model: what the province table says of a code, which provinces
 * were visited, how dates map to day counts, whether a text reads as a number and how a number is
 * laid out. Lookups built on provinceEntry find nothing until setProvinceTable has been called.
 * Dates go through daysFromCivil and back through civilFromDays, a round trip that isDate uses as
 * its test.
 */
#include "model/Helpers.h"
#include "model/PostalProvince.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/FormRules.h"
#include "model/Numbers.h"
#include "model/Registry.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>

namespace t1 {

namespace {
std::span<const ProvinceEntry> provinceTable;
} // namespace

// Keeps a view, not a copy: the array must outlive the lookups and the pointers provinceEntry
// returns.
void setProvinceTable(std::span<const ProvinceEntry> table) { provinceTable = table; }

const ProvinceEntry* provinceEntry(std::string_view code) {
    for (const ProvinceEntry& e : provinceTable)
        if (code == e.code) return &e;
    return nullptr;
}

bool isProvinceCode(std::string_view code) {
    const ProvinceEntry* e = provinceEntry(code);
    return e && e->residence;
}

// Only the first credit form of the province counts. It is tested for null before the comparison,
// which would otherwise read through a null pointer.
bool isSelfEmploymentCreditForm(std::string_view form) {
    const ProvinceEntry* e = form.size() > 2 ? provinceEntry(form.substr(0, 2)) : nullptr;
    return e && e->selfEmploymentCredit && e->creditForms[0] && form == e->creditForms[0];
}

std::vector<std::string> allocationCreditForms(std::string_view prov) {
    std::vector<std::string> out;
    if (const ProvinceEntry* e = provinceEntry(prov))
        for (const char* f : e->creditForms)
            if (f) out.emplace_back(f);
    return out;
}

std::string lineFromProvMJ(std::string_view p) {
    const ProvinceEntry* e = provinceEntry(p);
    return e ? e->allocationLine : "";
}

// The province of a postal code's first three characters (by its first
// letter; X0A, X0B and X0C are Nunavut).
std::string provinceFromPostalCode(std::string_view pc) {
    if (pc.empty()) return {};
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(pc[0])));
    switch (c) {
    case 'A': return "NL";
    case 'B': return "NS";
    case 'C': return "PE";
    case 'E': return "NB";
    case 'G': case 'H': case 'J': return "QC";
    case 'K': case 'L': case 'M': case 'N': case 'P': return "ON";
    case 'R': return "MB";
    case 'S': return "SK";
    case 'T': return "AB";
    case 'V': return "BC";
    case 'Y': return "YT";
    // The one letter that needs more characters; anything but the three Nunavut codes, even a lone
    // "X", gives NT.
    case 'X': {
        std::string p = upper(pc.substr(0, 3));
        if (p == "X0A" || p == "X0B" || p == "X0C") return "NU";
        return "NT";
    }
    // D, F, I, O, Q, U, W, Z and characters that are not letters end here.
    default: return {};
    }
}

// ---------------------------------------------------------------- VisitedProvince

void VisitedProvince::reset() { codes_.clear(); }

// Codes are stored in upper case because found compares them that way. Once kMax codes are held,
// further ones are dropped.
void VisitedProvince::addProv(std::string_view code) {
    if (code.size() != 2) return;
    std::string c = upper(code);
    if (std::find(codes_.begin(), codes_.end(), c) != codes_.end()) return;
    if (static_cast<int>(codes_.size()) >= kMax) return;
    codes_.push_back(c);
}

// Accepts a form name or a bare code, as only the first two characters are compared.
bool VisitedProvince::found(std::string_view name) const {
    if (name.empty() || followsNoProvince(name)) return false;
    std::string p = upper(name.substr(0, 2));
    return std::find(codes_.begin(), codes_.end(), p) != codes_.end();
}

// ---------------------------------------------------------------- dates

namespace {
// Counts days from 1 January 1970, in years that start in March so that a leap day falls last. For
// that date y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 =
// 0.
long daysFromCivil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
} // namespace

void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    y = static_cast<int>(yy + (m <= 2));
}

DateValue DateSerial(int y, int m, int d) {
    // Months beyond 12 or below 1 roll into the next or previous years, days
    // beyond the month's end into the next month, as a calendar does.
    long yy = y, mm = m - 1;
    // Month 14 gives mm = 13, hence one year on and February; month 0 gives mm = -1, hence one
    // year back and December.
    yy += mm >= 0 ? mm / 12 : -((11 - mm) / 12);
    mm = ((mm % 12) + 12) % 12;
    return {daysFromCivil(yy, mm + 1, 1) + (d - 1)};
}

// An impossible date rolls over and comes back changed: 30 February 2024 returns as 1 March, while
// 29 February returns as itself.
bool isDate(int y, int m, int d) {
    DateValue v = DateSerial(y, m, d);
    int yy, mm, dd;
    civilFromDays(v.days, yy, mm, dd);
    return yy == y && mm == m && dd == d;
}

// ---------------------------------------------------------------- text helpers

bool isNumeric(std::string_view text) {
    // Digits alone (short enough to be exact) always read back as themselves.
    if (text.size() <= 15 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    // Two characters one of which a number's text never holds ("_1", "a2"):
    // neither text can begin the other.
    if (text.size() <= 2 && std::any_of(text.begin(), text.end(), [](char c) {
            return !((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'i' || c == 'n' || c == 'f' || c == 'a');
        }))
        return false;
    // "%f" writes six decimals, and snprintf cuts a longer text to fit the buffer. If numberOf
    // reads "007.50" as 7.5, R is "7.500000" and T becomes "7.50", which R begins with, so the
    // text is numeric.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", numberOf(text));
    std::string R = buf;
    std::string T(text);
    while (!T.empty() && T.front() == '0') T.erase(0, 1);
    if (!T.empty() && T.front() == '.') T = "0" + T;
    while (!T.empty() && T.back() == '.') T.pop_back();
    // Reached by a run of zeros too long for the first shortcut, which also accepts an empty text.
    if (T.empty()) return true;
    return R.rfind(T, 0) == 0 || T.rfind(R, 0) == 0;
}

std::string Space(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "&nbsp;";
    return s;
}

bool openURL(const std::string& url) {
    // Lower case serves the scheme test only; the address is opened as given.
    std::string l = lower(url);
    if (l.rfind("http://", 0) != 0 && l.rfind("https://", 0) != 0) {
        platform::log("Refused to open a non-web address");
        return false;
    }
    // The unsigned type matters: as negative chars, bytes from 0x80 up would fall below 0x20 and
    // be refused.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return platform::browser().openUrl(url);
}

// ---------------------------------------------------------------- NumberFormatter

std::string NumberFormatter::stringFromNumber(double x) const {
    // The pattern "000.00" means width 3 and 2 decimals, so "7.50" is padded to "007.50". The sign
    // is taken off first, giving "-007.50" for the negative. A comma in the pattern selects
    // grouping, and zero padding is then ignored.
    const std::string& p = pattern_;
    size_t dot = p.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(p.size() - dot - 1);
    bool grouped = p.find(',') != std::string::npos;
    if (grouped) return fmtGrouped(x, decimals);
    std::string ip = dot == std::string::npos ? p : p.substr(0, dot);
    int width = static_cast<int>(std::count(ip.begin(), ip.end(), '0'));
    std::string s = fmtFixed(x, decimals);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    size_t sd = s.find('.');
    int intLen = static_cast<int>(sd == std::string::npos ? s.size() : sd);
    while (intLen < width) { s.insert(s.begin(), '0'); ++intLen; }
    return neg ? "-" + s : s;
}

// One instance serves all callers, so a change made to it through this reference is seen by the
// others.
NumberFormatter& numberFormatter() {
    static NumberFormatter f;
    return f;
}

} // namespace t1
