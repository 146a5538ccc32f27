// The getters the filing of a farm statement (T1163, T1164) calls by name:
// the business, its period and partnership, the partners, the contact
// person, the program answers and the key totals, each as the text filed.
// One fixed table per form. A T1164 takes the contact person, the
// telephones, the accounting method and the program answers from the main
// statement (the first T1163 copy).
#include "forms/farm/FarmGetters.h"
#include "forms/farm/FarmStatement.h"

#include "forms/business/Getters.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace t1::farm {

namespace getters {

// A field the form lacks reads the same as a blank one: empty text. Callers that must tell the two
// apart have to look the field up themselves.
std::string own(const FormData& c, std::string_view name) {
    const FieldData* f = c.field(name);
    return f ? f->value : std::string();
}
// Zero stands for a missing field as well as for a real zero, so the tests built on this number
// treat both as nothing entered.
double ownNum(const FormData& c, std::string_view name) {
    const FieldData* f = c.field(name);
    return f ? f->numValue : 0;
}
// Names the form that holds the answers shared by a farmer's statements. A T1163 or T1164 looks to
// T1163; any other form name leads to T1273, so the same getters can serve that form too.
const char* mainStatement(const FormData& c) {
    return c.formName() == "T1163" || c.formName() == "T1164" ? "T1163" : "T1273";
}
// A form that is itself the main statement reads its own copy, whichever copy it is. Any other
// form reads copy 0 of the main statement, with its own owner index, so that one person's T1164
// never picks up another person's answers.
std::string mainField(const FormData& c, std::string_view name) {
    const char* main = mainStatement(c);
    if (c.formName() == main) return own(c, name);
    return getFieldValue(name, main, 0, c.ownerIndex()).str();
}
// The length is counted in bytes. Text shorter than n comes back unchanged, without padding.
std::string cut(std::string s, size_t n) { return s.size() >= n ? s.substr(0, n) : s; }
// Turns two opposite boxes into one filed answer: "1" for the first, "2" for the second, empty
// when neither is ticked. The first box wins if both are ticked.
std::string pair(const std::string& first, const std::string& second) {
    if (ticked(first)) return "1";
    return ticked(second) ? "2" : "";
}

// A format may use fewer than the three numbers, since printf ignores surplus arguments. Every
// conversion must be one for a double, and the result is cut at 63 characters.
std::string format(const char* fmt, double a, double b, double c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// "1" is a sole proprietorship and "2" a partnership. The partner and percentage tests compare
// with "2", so these values can't change without them.
std::string businessType(const FormData& c) { return pair(own(c, "sole_proprietorship"), own(c, "partnership")); }

} // namespace getters

namespace {

using namespace getters;

std::string cut30(std::string s) { return cut(std::move(s), 30); }

// A telephone number is filed as its area code and local number. A number
// that is not ten digits (a file may hold one) can't be split: the filing
// gets no part, and the user is told which number to complete.
std::string phonePart(const FormData& c, const char* field, const char* what, bool area) {
    // The number comes through mainField, so a T1164 files the telephones of the main statement,
    // and the message below names that form as the place to correct.
    const std::string v = mainField(c, field);
    // For 1234567890 the area part is "123" and the local part "4567890". The length is the only
    // check made here; the characters are not looked at.
    if (v.size() == 10) return area ? v.substr(0, 3) : v.substr(3, 7);
    // Both parts of a number pass through here, so only the request for the area code gives the
    // message; otherwise the user would see it twice for one number. A blank number gives no
    // message.
    if (!v.empty() && area)
        info("The " + std::string(what) + " on form " + mainStatement(c) + " has " + std::to_string(v.size()) +
             " digits: enter its area code and number, 10 digits, before you file.");
    return {};
}

// A key total: a total that rounds to nothing is filed as 1.
std::string total(const FormData& c, const char* line) {
    // A line that is blank or missing reads as 0, and so is filed as "1" too.
    const double v = ownNum(c, line);
    if (roundWhole(v) == 0) return "1";
    return format("%.0f", v);
}
std::string line9969(const FormData& c) {
    const double v = ownNum(c, "line9969");
    if (roundWhole(v) == 0 && roundWhole(ownNum(c, "line9959")) != 0) return "1";
    return format("%.0f", v);
}

// ---------------------------------------------------------------- partners

std::string partnerText(const FormData& c, int n, const char* part) {
    // Builds the field name from the row number and the ending: n = 3 with "_PIN" reads
    // partner3_PIN. The ending has to bring its own underscore.
    return own(c, "partner" + std::to_string(n) + part);
}
std::string corporation(const FormData& c, int n) { return own(c, "corporation" + std::to_string(n) + "_name"); }
// Tells a corporate partner from a person: both name fields must be empty. Once either is filled
// in, the person's name is filed and the corporation's is not.
bool onlyCorporation(const FormData& c, int n) {
    return partnerText(c, n, "_first_name").empty() && partnerText(c, n, "_last_name").empty() &&
           !corporation(c, n).empty();
}
// Six digits on a scale of 1000000, where the filer's own share uses four digits on 10000.
// isPartner takes an empty result to mean that no share was entered.
std::string partnerShare(const FormData& c, int n) {
    return business::impliedShare(ownNum(c, "partner" + std::to_string(n) + "_share"), 1000000, "%06.0f");
}
// The first partner of a partnership is always there; the others when something of them is filled in.
bool isPartner(const FormData& c, int n) {
    // This row counts even when it is blank, but only if businessType gives "2". In a sole
    // proprietorship it has to pass the same test as the other rows.
    if (n == 1 && businessType(c) == "2") return true;
    return !partnerText(c, n, "_first_name").empty() || !partnerText(c, n, "_last_name").empty() ||
           !corporation(c, n).empty() || !partnerShare(c, n).empty();
}

// The row number is a template parameter so that the lambdas can use it without capturing
// anything; a loop variable would have to be captured.
template <int N>
void addPartner(std::vector<GetterEntry>& out) {
    // These strings are static, one set for each N, so the names stay alive after the call,
    // whatever an entry keeps of them.
    static const std::string p = "partner" + std::to_string(N);
    static const std::string is = "IsPartner" + std::to_string(N);
    // The order matters: entries 0 to 3 are the values pushed one by one below, and 4 to 8 are the
    // yes or no tests pushed by the loop.
    static const std::string names[] = {p + "_first_name", p + "_last_name",  p + "_percentage",
                                        p + "_PIN",        is,                is + "FirstName",
                                        is + "LastName",   is + "Percentage", is + "PIN"};
    // A corporation has no first name, so a single space is filed in its place and its name goes
    // out as the last name.
    out.push_back({names[0], [](const FormData& c, int) {
                       return text(onlyCorporation(c, N) ? " " : partnerText(c, N, "_first_name"));
                   }});
    out.push_back({names[1], [](const FormData& c, int) {
                       return text(onlyCorporation(c, N) ? corporation(c, N) : partnerText(c, N, "_last_name"));
                   }});
    out.push_back({names[2], [](const FormData& c, int) { return text(partnerShare(c, N)); }});
    out.push_back({names[3], [](const FormData& c, int) {
                       const std::string pin = partnerText(c, N, "_PIN");
                       return text(pin.empty() ? "00000000" : pin);
                   }});
    // The five tests share one answer: does the partner exist at all. A row with only a last name
    // therefore answers yes for its PIN and percentage as well, not just for the name.
    for (int i = 4; i <= 8; ++i) out.push_back({names[i], [](const FormData& c, int) { return yes(isPartner(c, N)); }});
}

// A test and the text of a field of the main statement.
#define MAIN_TEST(name, field) {name, [](const FormData& c, int) { return yes(ticked(mainField(c, field))); }}
// Makes three entries from one field: the test, the area code and the local number. The last
// argument is the wording phonePart puts in its message, so it must read well after "The".
#define PHONE(test, areaName, localName, field, what)                                                       \
    MAIN_TEST(test, field), {areaName, [](const FormData& c, int) { return text(phonePart(c, field, what, true)); }}, \
    {                                                                                                         \
        localName, [](const FormData& c, int) { return text(phonePart(c, field, what, false)); }            \
    }

} // namespace

// The entries hold no form data; each lambda reads the form it is handed when it is called, which
// lets one list serve every copy. The list is built anew and returned by value.
std::vector<GetterEntry> getters::statementEntries() {
        std::vector<GetterEntry> g = {
            // The business, its period and partnership.
            {"BN", [](const FormData& c, int) { return text(own(c, "business_number")); }},
            {"IsBN", [](const FormData& c, int) { return yes(ticked(own(c, "business_number"))); }},
            {"IsPartnershipId", [](const FormData& c, int) { return yes(ticked(own(c, "partnership_number"))); }},
            {"partnership_id_number", [](const FormData& c, int) {
                 // The zeros only fill the filed text. IsPartnershipId tests the field itself, so
                 // the filler does not make it answer yes.
                 const std::string id = own(c, "partnership_number");
                 return text(id.empty() ? "000000000" : id);
             }},
            {"tax_shelter_id_number", [](const FormData&, int) { return text(""); }},
            {"IsTaxShelterId", [](const FormData&, int) { return yes(false); }},
            {"period_from", [](const FormData& c, int) { return text(business::periodDate(c, "fiscal_from_", "%04.0f%02.0f%02.0f")); }},
            {"period_fromXML",
             [](const FormData& c, int) { return text(business::periodDate(c, "fiscal_from_", "%04.0f-%02.0f-%02.0f")); }},
            {"period_to", [](const FormData& c, int) { return text(business::periodDate(c, "fiscal_to_", "%04.0f%02.0f%02.0f")); }},
            {"period_toXML", [](const FormData& c, int) { return text(business::periodDate(c, "fiscal_to_", "%04.0f-%02.0f-%02.0f")); }},
            {"business_name", [](const FormData& c, int) {
                 // A blank name is filed as one space, not as empty text.
                 const std::string n = own(c, "farm_name");
                 return text(n.empty() ? " " : cut30(n));
             }},
            {"IsBusinessAddress", [](const FormData& c, int) {
                 // Either of the two is enough, so a postal code alone makes the address count as
                 // present.
                 return yes(ticked(own(c, "address")) || ticked(own(c, "postal_code")));
             }},
            {"business_address_long", [](const FormData& c, int) { return text(own(c, "address")); }},
            {"business_address", [](const FormData& c, int) { return text(cut30(own(c, "address"))); }},
            {"street_address", [](const FormData& c, int) {
                 // Keeps what stands before the first comma. Without a comma, find gives npos and
                 // substr keeps the whole address; the cut to 30 comes after that.
                 const std::string a = own(c, "address");
                 return text(cut30(a.substr(0, a.find(','))));
             }},
            PHONE("IsEveningTelephone", "evening_area_code", "evening_local_number", "telephone_night",
                  "evening telephone number"),
            PHONE("IsCell", "cell_area_code", "cell_local_number", "cell_day", "cell number"),
            PHONE("IsFax", "fax_area_code", "fax_local_number", "fax", "fax number"),
            MAIN_TEST("IsAccountingMethod", "method_of_accounting"),
            {"last_year_business", [](const FormData& c, int) {
                 // The answer is "1" for yes, "2" for no and empty when neither box is ticked.
                 return text(pair(mainField(c, "last_year_farming_yes"), mainField(c, "last_year_farming_no")));
             }},
            {"IsLastYearBusiness", [](const FormData& c, int) {
                 // Asks whether the question was answered, not whether the answer was yes: a
                 // ticked "no" gives "2", which counts as well.
                 return yes(ticked(pair(mainField(c, "last_year_farming_yes"), mainField(c, "last_year_farming_no"))));
             }},
            {"percentage_of_partnership",
             [](const FormData& c, int) { return text(business::impliedShare(ownNum(c, "your_share"), 10000, "%04.0f")); }},
            {"IsPercentageOfPartnership", [](const FormData& c, int) {
                 // A partnership always answers yes, even before its share is entered; otherwise
                 // the share itself must give some text.
                 return yes(businessType(c) == "2" || ticked(business::impliedShare(ownNum(c, "your_share"), 10000, "%04.0f")));
             }},
            // The contact person.
            {"IsContact", [](const FormData& c, int) {
                 // The first field found filled in settles the answer. The contact's telephone
                 // numbers are not in this list, so a contact known only by a number does not
                 // count.
                 for (const char* f : {"contact_first_name", "contact_last_name", "contact_business_name",
                                       "contact_address", "contact_province", "contact_postal_code"})
                     if (ticked(mainField(c, f))) return yes(true);
                 return yes(false);
             }},
            MAIN_TEST("IsContactFirstName", "contact_first_name"),
            MAIN_TEST("IsContactLastName", "contact_last_name"),
            MAIN_TEST("IsBusinessName", "contact_business_name"),
            {"contact_business_name",
             [](const FormData& c, int) { return text(cut30(mainField(c, "contact_business_name"))); }},
            MAIN_TEST("IsContactAddress", "contact_address"),
            {"IsContactAddress1", [](const FormData& c, int) {
                 // Covers only the province and postal code, apart from the street address, which
                 // IsContactAddress tests. IsContactAddressXML joins the three in one test.
                 return yes(ticked(mainField(c, "contact_province")) || ticked(mainField(c, "contact_postal_code")));
             }},
            {"IsContactAddressXML", [](const FormData& c, int) {
                 return yes(ticked(mainField(c, "contact_address")) || ticked(mainField(c, "contact_province")) ||
                            ticked(mainField(c, "contact_postal_code")));
             }},
            MAIN_TEST("IsContactPerson", "contact_person"),
            {"contact_person",
             [](const FormData& c, int) { return text(ticked(mainField(c, "contact_person")) ? "1" : "2"); }},
            PHONE("IsContactTelephoneDay", "contact_day_area_code", "contact_day_local_number",
                  "contact_telephone_day", "contact person's daytime telephone number"),
            PHONE("IsContactCell", "contact_cell_area_code", "contact_cell_local_number", "contact_cell",
                  "contact person's cell number"),
            PHONE("IsContactFax", "contact_fax_area_code", "contact_fax_local_number", "contact_fax",
                  "contact person's fax number"),
            // The program answers.
            {"business_type", [](const FormData& c, int) { return text(businessType(c)); }},
            {"member_of_feeder_association",
             [](const FormData& c, int) { return text(ticked(own(c, "member_of_feeder_association")) ? "1" : "0"); }},
            {"corp_share_landlord",
             [](const FormData& c, int) { return text(ticked(own(c, "corp_share_landlord")) ? "1" : "0"); }},
            {"corp_share_tenant",
             [](const FormData& c, int) { return text(ticked(own(c, "corp_share_tenant")) ? "1" : "0"); }},
            {"number_of_years_farm", [](const FormData& c, int) {
                 // From here on the program answers come from the main statement, while the feeder
                 // association and corporate share answers above are read from the form itself.
                 // Years are filed with two digits, 7 as "07"; zero or blank gives empty text.
                 const double years = numberOf(mainField(c, "number_of_years_farm"));
                 return text(years == 0 ? "" : format("%02.0f", years));
             }},
            {"cycle_once", [](const FormData& c, int) {
                 return text(pair(mainField(c, "cycle_once_yes"), mainField(c, "cycle_once_no")));
             }},
            MAIN_TEST("IsDisaster", "cycle_once_no"),
            {"disaster",
             [](const FormData& c, int) { return text(pair(mainField(c, "disaster_yes"), mainField(c, "disaster_no"))); }},
            {"public_servant",
             [](const FormData& c, int) { return text(pair(mainField(c, "public_yes"), mainField(c, "public_no"))); }},
            // The key totals and the commodity tables.
            {"line9959", [](const FormData& c, int) { return text(total(c, "line9959")); }},
            {"line9944", [](const FormData& c, int) { return text(total(c, "line9944")); }},
            {"line9946", [](const FormData& c, int) { return text(total(c, "line9946")); }},
            {"line9969", [](const FormData& c, int) { return text(line9969(c)); }},
            {"IsCommoditySale", [](const FormData& c, int) { return yes(roundWhole(ownNum(c, "line9950")) != 0); }},
            {"IsCommodityPurchase",
             [](const FormData& c, int) { return yes(roundWhole(ownNum(c, "line9960")) != 0); }},
        };
        // N must be known at compile time, so each row has its own call. The calls match
        // kPartners, which is 8, and have to grow with it.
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

#undef PHONE
#undef MAIN_TEST

namespace {
// Built at the first request and kept for the life of the program, so the reference handed out
// stays valid.
const GetterTable& statementTable() {
    static const GetterTable t(getters::statementEntries());
    return t;
}
} // namespace

} // namespace t1::farm

namespace t1 {

// A T1164 answers as the T1163 it adds to.
const GetterTable& FormT1163::getters() { return farm::statementTable(); }
// Sharing the table works because mainField looks at the form's name on each call and only then
// decides where to read.
const GetterTable& FormT1164::getters() { return farm::statementTable(); }

} // namespace t1
