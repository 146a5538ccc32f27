/*
 * Turns the entries of a business, farming, fishing or rental statement into the texts and yes/no
 * flags that a filing asks for by name. A form's table is built on the first call of its table
 * function, from the shared list of common() plus the groups that form needs, and is kept for the
 * run of the program. The entries capture nothing: they work from the copy passed in, and where
 * the forms differ in a field name or a rule they look it up in kNames by the copy's form name.
 * Many texts have a matching "Is" flag, which has to follow the same rule as the text.
 */
#include "forms/business/Getters.h"
#include "forms/business/T2042.h"
#include "forms/business/T2121.h"
#include "forms/business/T2125.h"
#include "forms/business/T776.h"

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Numbers.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace t1::business {

namespace {

// Where a statement keeps what its getters report.
struct Names {
    // Compared with the copy's formName() to choose the row.
    const char* form;
    const char* periodFrom;    // prefix of the start's year, month and day fields
    const char* periodTo;
    const char* name;
    const char* street;        // the first line of the address
    const char* lastYes;
    const char* lastNo;
    bool zerosForNoPartnership;   // "000000000" when no partnership number is entered
    bool blankFirstName;          // a partner with only a last name gets a blank first name
    // Key totals are written by fmtF() when set and by fmtWhole() otherwise.
    bool totalsWithCents;
};

// The initialisers are positional, so the three flags at the end stand for zerosForNoPartnership,
// blankFirstName and totalsWithCents in that order. T2125 has to stay first, because names() falls
// back to row 0.
const Names kNames[] = {
    {"T2125", "fiscal_from_", "fiscal_to_", "business_name", "business_address", "last_year_business_yes",
     "last_year_business_no", true, false, false},
    {"T2042", "fiscal_from_", "fiscal_to_", "farm_name", "farm_address", "last_year_farming_yes",
     "last_year_farming_no", true, false, false},
    {"T2121", "fiscal_from_", "fiscal_to_", "boat_name", "person_preparing_form1", "final_year_fishing_yes",
     "final_year_fishing_no", true, false, false},
    {"T776", "from_", "to_", "business_name", "business_address", "final_year_operation_yes",
     "final_year_operation_no", false, true, true},
};

const Names& names(const FormData& c) {
    for (const Names& n : kNames)
        if (c.formName() == n.form) return n;
    // A form without a row is read with the T2125 names, so the callers need no null check.
    return kNames[0];
}

const FieldData* fieldOf(const FormData& c, std::string_view name) { return c.field(name); }
// Here and in numOf() and dispOf() a field the form does not have reads as empty or 0. That lets
// one shared list serve forms with different fields.
std::string textOf(const FormData& c, std::string_view name) {
    const FieldData* f = fieldOf(c, name);
    return f ? f->value : std::string();
}
double numOf(const FormData& c, std::string_view name) {
    const FieldData* f = fieldOf(c, name);
    return f ? f->numValue : 0;
}
std::string dispOf(const FormData& c, std::string_view name) {
    const FieldData* f = fieldOf(c, name);
    return f ? f->dispValue : std::string();
}
// Any text counts, even "0", so this also serves as the test that a number or an address was
// entered.
bool ticked(const FormData& c, std::string_view name) { return !textOf(c, name).empty(); }
std::string cut30(std::string s) { return s.size() > 30 ? s.substr(0, 30) : s; }

GetterAnswer text(std::string s) { return GetterAnswer::of(std::move(s)); }
GetterAnswer yes(bool b) { return GetterAnswer::flag(b); }

// The three values reach snprintf() as doubles, so fmt must use floating conversions such as
// %04.0f; values beyond its last conversion are ignored. The text is cut at 63 characters.
std::string format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// A share with `digits` implied decimals of percent: the part below 100% only.
std::string share(double x, double scale, const char* fmt) {
    // A share of 1 becomes 0 and so gives the empty text below; 1.25 becomes 0.25.
    if (x >= 1) x -= std::floor(x);
    if (x == 0) return {};
    // The decimal point is implied, so scale and format must agree: 0.05 gives 0500 with 10000 and
    // "%04.0f", and 050000 with 1000000 and "%06.0f".
    return format(fmt, std::round(x * scale));
}

std::string date(const FormData& c, const char* prefix, const char* fmt) {
    const std::string p(prefix);
    const double y = numOf(c, p + "year"), m = numOf(c, p + "month"), d = numOf(c, p + "day");
    if (y == 0 || m == 0 || d == 0) return {};
    // The format receives year, month and day in that order: 2024, 3 and 5 give 20240305, or
    // 2024-03-05 with the dashed format.
    return format(fmt, y, m, d);
}

// Joined parts keep the space between them even when they are empty, so T2042, T2121 and the
// default case do not give an empty text. T776 reads one field and can.
std::string addressLong(const FormData& c) {
    const std::string form = c.formName();
    if (form == "T2042") return textOf(c, "farm_address") + " " + textOf(c, "township");
    if (form == "T2121")
        return textOf(c, "person_preparing_form1") + " " + textOf(c, "person_preparing_form2") + " " +
               textOf(c, "person_preparing_form3");
    if (form == "T776") return textOf(c, "business_address");
    return textOf(c, "business_address") + " " + textOf(c, "city");
}

// The zeros stand in for a missing number in the text alone: IsPartnershipId tests the field
// itself and still answers no.
std::string partnershipId(const FormData& c) {
    const std::string id = textOf(c, "partnership_id_number");
    if (id.empty() && names(c).zerosForNoPartnership) return "000000000";
    return id;
}

// The yes box is tested first, so it wins if both are ticked; with neither ticked the text is
// empty and IsLastYearBusiness answers no.
std::string lastYear(const FormData& c) {
    if (ticked(c, names(c).lastYes)) return "1";
    if (ticked(c, names(c).lastNo)) return "2";
    return {};
}

// Cash is tested before accrual. An empty text means that neither was chosen, and
// IsAccountingMethod relies on it.
std::string accountingMethod(const FormData& c) {
    if (ticked(c, "accounting_method_cash")) return "2";
    if (ticked(c, "accounting_method_accrual")) return "1";
    return {};
}

// A key total: a total that rounds to nothing is reported as 1.
std::string total(const FormData& c, const char* line) {
    const double v = numOf(c, line);
    // The test is on the rounded amount, so 0.30 is reported as 1 even on a form that writes its
    // totals with cents.
    if (roundWhole(v) == 0) return "1";
    return names(c).totalsWithCents ? fmtF(v) : fmtWhole(v);
}

// ---------------------------------------------------------------- partners

std::string partnerName(const FormData& c, int n, const char* part) {
    return textOf(c, "partner" + std::to_string(n) + part);
}
std::string partnerFirstName(const FormData& c, int n) {
    const std::string first = partnerName(c, n, "_first_name");
    // The blank counts as a first name for the flags too: on T776 a partner with only a last name
    // answers yes to the first name flag. It needs a last name, so it does not turn an empty row
    // into a partner.
    if (first.empty() && names(c).blankFirstName && !partnerName(c, n, "_last_name").empty()) return " ";
    return first;
}
bool isPartner(const FormData& c, int n) {
    return !partnerFirstName(c, n).empty() || !partnerName(c, n, "_last_name").empty();
}
std::string partnerShare(const FormData& c, int n) {
    // Six digits with four implied decimals of percent: a share of 0.3333 is written 333300.
    return share(numOf(c, "partner" + std::to_string(n) + "_percentage"), 1000000, "%06.0f");
}

// N is a template argument so that the lambdas know their partner without capturing it.
template <int N>
void addPartner(std::vector<GetterEntry>& out) {
    // Static, so that the built names last as long as the tables that list them. The array order
    // is relied on below: 0 to 3 are the texts and 4 to 8 the flags.
    static const std::string p = "partner" + std::to_string(N);
    static const std::string is = "IsPartner" + std::to_string(N);
    static const std::string names[] = {p + "_first_name", p + "_last_name",      p + "_SIN",
                                        p + "_percentage", is,                    is + "FirstName",
                                        is + "LastName",   is + "SIN",            is + "Percentage"};
    out.push_back({names[0], [](const FormData& c, int) { return text(partnerFirstName(c, N)); }});
    out.push_back({names[1], [](const FormData& c, int) { return text(partnerName(c, N, "_last_name")); }});
    // A fixed text, whether or not there is a partner; nothing is read from the copy.
    out.push_back({names[2], [](const FormData&, int) { return text("00000000"); }});
    out.push_back({names[3], [](const FormData& c, int) { return text(partnerShare(c, N)); }});
    out.push_back({names[4], [](const FormData& c, int) { return yes(isPartner(c, N)); }});
    out.push_back({names[5], [](const FormData& c, int) { return yes(!partnerFirstName(c, N).empty()); }});
    out.push_back({names[6], [](const FormData& c, int) { return yes(!partnerName(c, N, "_last_name").empty()); }});
    out.push_back({names[7], [](const FormData& c, int) { return yes(isPartner(c, N)); }});
    // A partner whose share is 100% answers no here, because share() gives the empty text for a
    // whole share.
    out.push_back({names[8], [](const FormData& c, int) { return yes(isPartner(c, N) && !partnerShare(c, N).empty()); }});
}

// ---------------------------------------------------------------- the tables

std::vector<GetterEntry> common() {
    // Returned by value, so each table function can append to its own list without touching the
    // others.
    std::vector<GetterEntry> g = {
        {"BN", [](const FormData& c, int) { return text(textOf(c, "business_number")); }},
        {"IsBN", [](const FormData& c, int) { return yes(ticked(c, "business_number")); }},
        {"partnership_id_number", [](const FormData& c, int) { return text(partnershipId(c)); }},
        {"IsPartnershipId", [](const FormData& c, int) { return yes(ticked(c, "partnership_id_number")); }},
        {"tax_shelter_id_number", [](const FormData& c, int) { return text(textOf(c, "tax_shelter_id_number")); }},
        {"IsTaxShelterId", [](const FormData& c, int) { return yes(ticked(c, "tax_shelter_id_number")); }},
        {"period_from",
         [](const FormData& c, int) { return text(date(c, names(c).periodFrom, "%04.0f%02.0f%02.0f")); }},
        {"period_fromXML",
         [](const FormData& c, int) { return text(date(c, names(c).periodFrom, "%04.0f-%02.0f-%02.0f")); }},
        {"period_to", [](const FormData& c, int) { return text(date(c, names(c).periodTo, "%04.0f%02.0f%02.0f")); }},
        {"period_toXML",
         [](const FormData& c, int) { return text(date(c, names(c).periodTo, "%04.0f-%02.0f-%02.0f")); }},
        {"business_name",
         [](const FormData& c, int) {
             // A missing name is sent as one blank, so this text is not empty; a longer name is
             // cut to 30.
             const std::string n = textOf(c, names(c).name);
             return text(n.empty() ? " " : cut30(n));
         }},
        {"business_address_long", [](const FormData& c, int) { return text(addressLong(c)); }},
        {"business_address", [](const FormData& c, int) { return text(cut30(addressLong(c))); }},
        {"street_address",
         [](const FormData& c, int) {
             std::string s = textOf(c, names(c).street);
             // The rental address is one field, so the street is what stands before its first
             // comma. Without a comma find() gives npos and substr() keeps the whole text.
             if (c.formName() == "T776") s = s.substr(0, s.find(','));
             return text(cut30(s));
         }},
        {"accounting_method", [](const FormData& c, int) { return text(accountingMethod(c)); }},
        {"IsAccountingMethod", [](const FormData& c, int) { return yes(!accountingMethod(c).empty()); }},
        {"last_year_business", [](const FormData& c, int) { return text(lastYear(c)); }},
        {"IsLastYearBusiness", [](const FormData& c, int) { return yes(!lastYear(c).empty()); }},
        {"percentage_of_partnership",
         [](const FormData& c, int) {
             return text(share(numOf(c, "percentage_of_partnership"), 10000, "%04.0f"));
         }},
        {"IsPercentageOfPartnership",
         [](const FormData& c, int) {
             // Must use the same scale and format as the text above, so that the flag is yes
             // exactly when there is a text to write.
             return yes(!share(numOf(c, "percentage_of_partnership"), 10000, "%04.0f").empty());
         }},
        {"line9946", [](const FormData& c, int) { return text(total(c, "line9946")); }},
    };
    // One call per partner, as N must be known when compiling and a loop variable is not.
    addPartner<1>(g);
    addPartner<2>(g);
    addPartner<3>(g);
    addPartner<4>(g);
    addPartner<5>(g);
    addPartner<6>(g);
    addPartner<7>(g);
    addPartner<8>(g);
    return g;
}

void addWeb(std::vector<GetterEntry>& g) {
    g.push_back({"website_number", [](const FormData& c, int) {
                     const double n = numOf(c, "website_number");
                     // A number of 0 does not tell an entered 0 from an empty field. The display
                     // text does: it gives "0" for the first and the empty text for the second.
                     if (n != 0) return text(fmtWhole(n));
                     return text(dispOf(c, "website_number").empty() ? "" : "0");
                 }});
    g.push_back({"website_number_2D", [](const FormData& c, int) { return text(dispOf(c, "website_number")); }});
    g.push_back({"website_percentage", [](const FormData& c, int) {
                     const double x = numOf(c, "website_percentage");
                     // Whole percent in three digits: 0.25 gives 025 and 1 gives 100.
                     return text(x == 0 ? std::string() : format("%03.0f", std::round(x * 100)));
                 }});
    g.push_back({"website_percentage_2D", [](const FormData& c, int) {
                     std::string d = dispOf(c, "website_percentage");
                     // Drops the last character of the display text; pop_back() on an empty string
                     // is undefined, hence the test.
                     if (!d.empty()) d.pop_back();
                     return text(d);
                 }});
    g.push_back({"IsUrl1", [](const FormData& c, int) { return yes(ticked(c, "url1")); }});
    g.push_back({"IsUrl2", [](const FormData& c, int) { return yes(ticked(c, "url2")); }});
    g.push_back({"IsUrl3", [](const FormData& c, int) { return yes(ticked(c, "url3")); }});
    g.push_back({"IsUrl4", [](const FormData& c, int) { return yes(ticked(c, "url4")); }});
    g.push_back({"IsUrl5", [](const FormData& c, int) { return yes(ticked(c, "url5")); }});
}

void addAddressTest(std::vector<GetterEntry>& g) {
    g.push_back({"IsBusinessAddress", [](const FormData& c, int) {
                     // One list serves both T2121 and T776, as a name the form lacks counts as not
                     // entered. The first entered field settles the answer.
                     for (const char* f : {"person_preparing_form1", "person_preparing_form2", "person_preparing_form3",
                                           "business_address", "postal_code"})
                         if (ticked(c, f)) return yes(true);
                     return yes(false);
                 }});
}

// Business income only: the cost of goods sold lines.
template <const char* Line>
GetterAnswer businessLine(const FormData& c, int) {
    // Without part1 ticked the line goes out as 0, whatever its field holds.
    return text(ticked(c, "part1") ? fmtWhole(numOf(c, Line)) : "0");
}
// Named arrays, because a string literal cannot be a template argument. The same array gives the
// getter its name and the field it reads.
constexpr char k8300[] = "line8300", k8320[] = "line8320", k8340[] = "line8340", k8360[] = "line8360",
               k8450[] = "line8450", k8500[] = "line8500", k8518[] = "line8518", k8519[] = "line8519";

const GetterTable& t2125Table() {
    static const GetterTable t = [] {
        auto g = common();
        addWeb(g);
        g.push_back({"line8299", [](const FormData& c, int) { return text(total(c, "line8299")); }});
        g.push_back({"line9369", [](const FormData& c, int) { return text(total(c, "line9369")); }});
        g.push_back({"type_of_business_code", [](const FormData& c, int) {
                         // If both parts are ticked part1 decides, which agrees with
                         // businessLine() reporting its lines whenever part1 is ticked.
                         return text(ticked(c, "part1") ? "02" : ticked(c, "part2") ? "03" : "");
                     }});
        for (auto e : {GetterEntry{k8300, &businessLine<k8300>}, GetterEntry{k8320, &businessLine<k8320>},
                       GetterEntry{k8340, &businessLine<k8340>}, GetterEntry{k8360, &businessLine<k8360>},
                       GetterEntry{k8450, &businessLine<k8450>}, GetterEntry{k8500, &businessLine<k8500>},
                       GetterEntry{k8518, &businessLine<k8518>}, GetterEntry{k8519, &businessLine<k8519>}})
            g.push_back(e);
        return GetterTable(std::move(g));
    }();
    return t;
}

const GetterTable& t2042Table() {
    static const GetterTable t = [] {
        auto g = common();
        addWeb(g);
        // The farm statement has these two key totals where the other three forms have line8299
        // and line9369.
        g.push_back({"line9659", [](const FormData& c, int) { return text(total(c, "line9659")); }});
        g.push_back({"line9899", [](const FormData& c, int) { return text(total(c, "line9899")); }});
        return GetterTable(std::move(g));
    }();
    return t;
}

const GetterTable& t2121Table() {
    static const GetterTable t = [] {
        auto g = common();
        addWeb(g);
        addAddressTest(g);
        g.push_back({"line8299", [](const FormData& c, int) { return text(total(c, "line8299")); }});
        g.push_back({"line9369", [](const FormData& c, int) { return text(total(c, "line9369")); }});
        return GetterTable(std::move(g));
    }();
    return t;
}

const GetterTable& t776Table() {
    static const GetterTable t = [] {
        // The web entries of addWeb() are not part of the rental table.
        auto g = common();
        addAddressTest(g);
        g.push_back({"line8299", [](const FormData& c, int) { return text(total(c, "line8299")); }});
        g.push_back({"line9369", [](const FormData& c, int) { return text(total(c, "line9369")); }});
        return GetterTable(std::move(g));
    }();
    return t;
}

} // namespace

// These two open date() and share() to other code, so that it writes dates and shares by the same
// rules as the tables.
std::string periodDate(const FormData& c, const char* prefix, const char* fmt) { return date(c, prefix, fmt); }
std::string impliedShare(double x, double scale, const char* fmt) { return share(x, scale, fmt); }

} // namespace t1::business

namespace t1 {

const GetterTable& FormT2125::getters() { return business::t2125Table(); }
const GetterTable& FormT2042::getters() { return business::t2042Table(); }
const GetterTable& FormT2121::getters() { return business::t2121Table(); }
const GetterTable& FormT776::getters() { return business::t776Table(); }

} // namespace t1
