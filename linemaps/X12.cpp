#include "linemaps/X12.h"

#include "linemaps/LineReader.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <array>
#include <ctime>
#include <initializer_list>
#include <utility>

namespace t1 {

using linemaps::amount;
using linemaps::residence;
using linemaps::textOf;
using linemaps::ticked;
using linemaps::whole;
using linemaps::zeroFilled;

namespace {

std::set<std::string, std::less<>>& promptAnswers() {
    static std::set<std::string, std::less<>> ticked;
    return ticked;
}

// The keys of the ReFILE prompts page.
constexpr std::string_view kPromptKeys[] = {"1A", "1B", "1C", "1D", "1E", "2A", "2B", "2C", "2D", "2E", "2F", "2G",
                                            "3A", "3B", "3C", "3D", "3E", "4A", "4B", "4C", "4D", "4E", "4F", "5A",
                                            "5B", "5C", "5D"};

bool idTicked(const char* field) { return ticked(field, "ID"); }
int idNumber(const char* field, const char* form = "ID") { return static_cast<int>(amount(field, form)); }

// The code of the first answer ticked, or `none`.
std::string firstTicked(std::initializer_list<std::pair<const char*, const char*>> answers, const char* none,
                        const char* form = "ID") {
    for (const auto& [field, code] : answers)
        if (ticked(field, form)) return code;
    return none;
}

// A yes/no pair: "1", "2" or `none`.
std::string yesNo(const char* yes, const char* no, const char* none = "") {
    return firstTicked({{yes, "1"}, {no, "2"}}, none);
}

// "YYYY-MM-DD" (or "YYYYMMDD" without the hyphens).
std::string dateText(int y, int m, int d, bool hyphens = true) {
    const char* sep = hyphens ? "-" : "";
    return zeroFilled(y, 4) + sep + zeroFilled(m, 2) + sep + zeroFilled(d, 2);
}
// The date when all three parts are entered, else "".
std::string enteredDate(int y, int m, int d) { return y != 0 && m != 0 && d != 0 ? dateText(y, m, d) : ""; }
std::string enteredDate(const char* form, const char* y, const char* m, const char* d) {
    return enteredDate(idNumber(y, form), idNumber(m, form), idNumber(d, form));
}

// The first `n` characters of a text (UTF-8 sequences kept whole).
std::string firstChars(const std::string& s, size_t n) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars++ == n) return s.substr(0, i);
    }
    return s;
}
size_t charCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string now(const char* format) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

std::string product(char letter) { return craSoftwareId() + letter; }

bool anyOf(std::string_view prov, std::initializer_list<std::string_view> list) {
    for (std::string_view p : list)
        if (p == prov) return true;
    return false;
}

const char* kT1135 = "T1135";
bool t1135Ticked(const char* field) { return ticked(field, kT1135); }
bool anyAmount(std::initializer_list<const char*> fields) {
    for (const char* f : fields)
        if (amount(f, kT1135) != 0) return true;
    return false;
}

} // namespace

std::string craSoftwareId() {
    std::optional<std::string> id = platform::defaults().get(kCraSoftwareIdKey);
    return id && !id->empty() ? *id : std::string(kCraSoftwareId);
}

const LineMethodTable<FormX12>& FormX12::lineMethods() {
    static const LineMethodTable<FormX12> table = {
        LINE_METHOD(productNum),
        LINE_METHOD(productNumLong),
        LINE_METHOD(productNumXML),
        LINE_METHOD(productNum_2D),
        LINE_METHOD(productNumXMLReFile),
        LINE_METHOD(productNumT1134),
        LINE_METHOD(productNumT1135),
        LINE_METHOD(serialNum_2D),
        LINE_METHOD(releaseDate),
        LINE_METHOD(releaseDateXML),
        LINE_METHOD(tax_year),
        LINE_METHOD(currDate),
        LINE_METHOD(currLongDate),
        LINE_METHOD(currTime),
        LINE_METHOD(SFDCount),
        LINE_METHOD(SFDCount_2D),
        LINE_METHOD(SFDCountXML),
        LINE_METHOD(residecy_status),
        LINE_METHOD(language),
        LINE_METHOD(canadian_citizen),
        LINE_METHOD(election_canada),
        LINE_METHOD(donor),
        LINE_METHOD(donor_2D),
        LINE_METHOD(same_address),
        LINE_METHOD(same_address_2D),
        LINE_METHOD(maritalStatus),
        LINE_METHOD(income_exempt),
        LINE_METHOD(spouse_self_employed),
        LINE_METHOD(AFRFlag),
        LINE_METHOD(priorYearReturn),
        LINE_METHOD(marriage_change),
        LINE_METHOD(climate_action),
        LINE_METHOD(climate_action_2D),
        LINE_METHOD(foreignMailing),
        LINE_METHOD(taxingProvince),
        LINE_METHOD(multiple_jurisdiction),
        LINE_METHOD(spouse_first_name),
        LINE_METHOD(spouse_SIN),
        LINE_METHOD(spouse_net_income),
        LINE_METHOD(spouse_UCCB),
        LINE_METHOD(spouse_UCCB_repayment),
        LINE_METHOD(marriage_date),
        LINE_METHOD(marriage_date_2D),
        LINE_METHOD(NL_aboriginal_lands),
        LINE_METHOD(YT_aboriginal_lands),
        LINE_METHOD(YT_first_nation_citizen),
        LINE_METHOD(YT_first_nation_citizen_2D),
        LINE_METHOD(NT_first_nation),
        LINE_METHOD(NT_first_nation_2D),
        LINE_METHOD(NT_first_nation1),
        LINE_METHOD(NT_first_nation1_2D),
        LINE_METHOD(NT_first_nation2),
        LINE_METHOD(NT_first_nation_citizen_2D),
        LINE_METHOD(BC_nsaw_member),
        LINE_METHOD(BC_nsaw_member_2D),
        LINE_METHOD(aboriginal_lands),
        LINE_METHOD(first_nation_citizen_2D),
        LINE_METHOD(street),
        LINE_METHOD(street_2D),
        LINE_METHOD(PO_box_2D),
        LINE_METHOD(care_of_line),
        LINE_METHOD(birthDate),
        LINE_METHOD(moveDate),
        LINE_METHOD(moveDate_2D),
        LINE_METHOD(entryDate),
        LINE_METHOD(entryDate_2D),
        LINE_METHOD(telephone),
        LINE_METHOD(area_code),
        LINE_METHOD(local_number),
        LINE_METHOD(firstName),
        LINE_METHOD(lastName),
        LINE_METHOD(amendedT1135),
        LINE_METHOD(indiCodeT1135),
        LINE_METHOD(streetT1135),
        LINE_METHOD(period_fromT1135),
        LINE_METHOD(period_toT1135),
        LINE_METHOD(certifier_date),
        LINE_METHOD(preparer_address),
        LINE_METHOD(fundsType),
        LINE_METHOD(sharesType),
        LINE_METHOD(indebtednessType),
        LINE_METHOD(interestsType),
        LINE_METHOD(realPropertyType),
        LINE_METHOD(otherPropertyType),
        LINE_METHOD(propertyAccountType),
        LINE_METHOD(all_income),
        LINE_METHOD(all_disposition),
    };
    return table;
}

const LineMethodTable<FormX12, bool>& FormX12::conditionTable() {
    static const LineMethodTable<FormX12, bool> table = {
        LINE_METHOD(IsSFD),
        LINE_METHOD(IsAFR),
        LINE_METHOD(IsCurrProvince),
        LINE_METHOD(IsCanadianCitizen),
        LINE_METHOD(IsElectionCanada),
        LINE_METHOD(IsDonor),
        LINE_METHOD(IsClimateAction),
        LINE_METHOD(IsMultipleJurisdiction),
        LINE_METHOD(IsMarriageChange),
        LINE_METHOD(IsMailingAddress),
        LINE_METHOD(IsMarried),
        LINE_METHOD(IsSpouseNetIncome),
        LINE_METHOD(IsSpouseUCCB),
        LINE_METHOD(IsSpouseUCCBRepay),
        LINE_METHOD(IsNLAboriginalLands),
        LINE_METHOD(IsYTAboriginalLands),
        LINE_METHOD(IsYTFirstNationID),
        LINE_METHOD(IsYTFirstNationCitizen),
        LINE_METHOD(IsNTFirstNation),
        LINE_METHOD(IsNTFirstNation1),
        LINE_METHOD(IsNTFirstNation2),
        LINE_METHOD(IsBCTsawwassenFirstNation),
        LINE_METHOD(IsAboriginalLands),
        LINE_METHOD(IsTelephone),
        LINE_METHOD(IsCANAddressT1135),
        LINE_METHOD(IsUSAAddressT1135),
        LINE_METHOD(IsOTHAddressT1135),
        LINE_METHOD(IsForeignPropertyCostCategoryOne),
        LINE_METHOD(IsForeignPropertyCostCategoryTwo),
        LINE_METHOD(IsForeignPropertySimplifiedData),
        LINE_METHOD(IsForeignPropertyDetailedData),
        LINE_METHOD(IsForeignFunds),
        LINE_METHOD(IsNonResidentCorporationShare),
        LINE_METHOD(IsNonResidentIndebtedness),
        LINE_METHOD(IsNonResidentTrustInterest),
        LINE_METHOD(IsForeignRealProperty),
        LINE_METHOD(IsOtherForeignProperty),
        LINE_METHOD(IsCanadianHeldForeignProperty),
    };
    return table;
}

std::optional<bool> FormX12::callCondition(std::string_view name) {
    if (name.substr(0, 3) == "IsQ")
        for (std::string_view key : kPromptKeys)
            if (name.substr(3) == key) return ISQ(key);
    if (auto* m = conditionTable().find(name)) return (this->**m)();
    return std::nullopt;
}

bool FormX12::hasCondition(std::string_view name) const {
    if (name.substr(0, 3) == "IsQ")
        for (std::string_view key : kPromptKeys)
            if (name.substr(3) == key) return true;
    return conditionTable().find(name) != nullptr;
}

bool FormX12::ISQ(std::string_view key) const { return promptAnswers().find(key) != promptAnswers().end(); }

void FormX12::setReFilePromptAnswers(std::set<std::string, std::less<>> ticked) { promptAnswers() = std::move(ticked); }

// ---------------------------------------------------------------- product codes, dates

std::string FormX12::productNum() { return product('C'); }
std::string FormX12::productNumLong() { return product('C') + "      "; }
std::string FormX12::productNumXML() { return product('G'); }
std::string FormX12::productNum_2D() { return product('G'); }
std::string FormX12::productNumXMLReFile() { return product('S'); }
std::string FormX12::productNumT1134() { return product('W'); }
std::string FormX12::productNumT1135() { return product('M'); }
std::string FormX12::serialNum_2D() { return std::string(37, ' '); }
std::string FormX12::releaseDate() { return std::string(kReleaseDate); }
std::string FormX12::releaseDateXML() {
    std::string_view d = kReleaseDate;
    return std::string(d.substr(0, 4)) + "-" + std::string(d.substr(4, 2)) + "-" + std::string(d.substr(6, 2));
}
std::string FormX12::tax_year() { return std::to_string(currTaxYear); }
std::string FormX12::currDate() { return now("%y%m%d"); }
std::string FormX12::currLongDate() { return now("%Y%m%d"); }
std::string FormX12::currTime() { return now("%H%M"); }

// ---------------------------------------------------------------- statements filed with the return

int FormX12::sfdCount() {
    struct Kind {
        std::string_view prefix;
        int netfile;
    };
    static constexpr Kind kinds[] = {{"T776", 1},  {"T2125", 1}, {"T2121", 1}, {"T2042", 1},       {"T1163", 1},
                                     {"T1164", 1}, {"T5013", 1}, {"T1273", 1}, {"T1274", 1},       {"T777", 2},
                                     {"TL2", 2},   {"T2091(IND)", 2},          {"T1255", 2}};
    Taxpayer* tp = taxpayerAt(session().currTaxpayer);
    if (!tp) return 0;
    int count = 0;
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* d = tp->allForms.objectAtIndex(i);
        std::string_view name = d->formName;
        for (const Kind& k : kinds) {
            if (name.substr(0, k.prefix.size()) != k.prefix) continue;
            if (k.prefix == "T777" && d->isSubForm) break;
            for (FormData* c : d->formDatas) {
                FieldData* f = c->field("netfile");
                if (!f || f->fieldValue().num() != k.netfile) continue;
                ++count;
                if ((k.prefix == "T1273" || k.prefix == "T1274") && c->field("CAIS") &&
                    c->field("CAIS")->fieldValue().num() == 3)
                    ++count;
            }
            break;
        }
    }
    return count;
}

std::string FormX12::SFDCount() { return std::to_string(sfdCount()); }
std::string FormX12::SFDCount_2D() { return SFDCount(); }
std::string FormX12::SFDCountXML() {
    int n = sfdCount();
    return n == 0 ? "" : zeroFilled(n, 2);
}
bool FormX12::IsSFD() { return sfdCount() != 0; }

// ---------------------------------------------------------------- identification

std::string FormX12::residecy_status() {
    return firstTicked({{"resident", "1"}, {"factualResident", "2"}, {"immigrant", "4"}}, "");
}
std::string FormX12::language() { return yesNo("language_english", "language_french"); }
std::string FormX12::canadian_citizen() { return yesNo("citizen_yes", "citizen_no", "0"); }
std::string FormX12::election_canada() {
    return firstTicked({{"election_canada_yes", "01"}, {"election_canada_no", "02"}}, "");
}
std::string FormX12::donor() { return yesNo("donor_yes", "donor_no"); }
std::string FormX12::donor_2D() { return yesNo("donor_yes", "donor_no", "0"); }
std::string FormX12::same_address() { return yesNo("sameAddress_yes", "sameAddress_no"); }
std::string FormX12::same_address_2D() { return yesNo("sameAddress_yes", "sameAddress_no", "0"); }
std::string FormX12::maritalStatus() {
    return firstTicked({{"married", "1"},
                        {"common_law", "2"},
                        {"widowed", "3"},
                        {"divorced", "4"},
                        {"separated", "5"},
                        {"single", "6"}},
                       "");
}
std::string FormX12::income_exempt() { return idTicked("taxExempt_income_yes") ? "1" : "0"; }
std::string FormX12::spouse_self_employed() { return idTicked("spouse_self_employed") ? "1" : "0"; }
std::string FormX12::AFRFlag() { return idTicked("AFRFlag") ? "1" : "0"; }
std::string FormX12::priorYearReturn() { return ticked("priorYear", "APPENDIX") ? "1" : ""; }
std::string FormX12::marriage_change() { return ticked("marriageChange", "APPENDIX") ? "1" : "2"; }
std::string FormX12::climate_action() { return idTicked("climate_incentive_yes") ? "1" : "2"; }
std::string FormX12::climate_action_2D() { return IsClimateAction() ? climate_action() : "0"; }
std::string FormX12::foreignMailing() {
    return textOf("country_code", "ID") != "CAN" && idTicked("foreignMailing_yes") ? "1" : "2";
}
std::string FormX12::taxingProvince() {
    return textOf("self_employ_province", "ID") == "MJ" ? "MJ" : textOf("dec31_province", "ID");
}
std::string FormX12::multiple_jurisdiction() { return IsMultipleJurisdiction() ? "1" : "0"; }

bool FormX12::IsAFR() { return idTicked("AFRFlag"); }
bool FormX12::IsCurrProvince() { return !textOf("curr_province", "ID").empty(); }
bool FormX12::IsCanadianCitizen() { return !canadian_citizen().empty(); }
bool FormX12::IsElectionCanada() { return !election_canada().empty(); }
bool FormX12::IsDonor() { return anyOf(residence(), {"BC", "NU", "ON"}); }
// The provinces of the 2024 Canada Carbon Rebate.
bool FormX12::IsClimateAction() { return anyOf(residence(), {"AB", "SK", "MB", "ON", "NB", "NS", "PE", "NL"}); }
bool FormX12::IsMultipleJurisdiction() { return textOf("self_employ_province", "ID") == "MJ"; }
bool FormX12::IsMarriageChange() { return ticked("marriageChange", "APPENDIX"); }
bool FormX12::IsMailingAddress() { return textOf("country_code", "ID") == "CAN"; }

// ---------------------------------------------------------------- marital status and spouse

namespace {
// Married or common-law on the identification, or the marital status line
// of the schedule line map says so.
bool spouseTest() {
    if (idTicked("married") || idTicked("common_law")) return true;
    return numberOf(linemaps::callMapMethod("Sfield", "line55220").value_or("0")) != 0;
}
} // namespace

bool FormX12::IsMarried() {
    const std::string& prov = residence();
    double spouseAmount = 0, transfer = 0;
    if (!prov.empty() && prov != "QC") {
        spouseAmount = amount("line58160", prov + "428");
        transfer = amount("line58640", prov + "428");
    }
    if (spouseTest()) return true;
    const bool notMarried = idTicked("widowed") || idTicked("divorced") || idTicked("separated") || idTicked("single");
    if (!notMarried || !ticked("marriageChange", "APPENDIX") ||
        !(ticked("marriedThisYear", "APPENDIX") || ticked("commonLawThisYear", "APPENDIX")))
        return false;
    const bool single = session().taxpayerNumber != 2;
    if (ticked("No90DaySeparation", "APPENDIX")) {
        if (single)
            return amount("line22", "T1032") != 0 || amount("line30300", "T1") != 0 || spouseAmount != 0 ||
                   amount("line32600", "T1") != 0 || transfer != 0;
        const Taxpayer* other = taxpayerAt(getSpouse());
        return amount("line22", "T1032") != 0 || (other && amount(*other, "line22", "T1032") != 0);
    }
    return single && (amount("line30300", "T1") != 0 || spouseAmount != 0);
}

std::string FormX12::spouse_first_name() {
    if (!IsMarried()) return "";
    std::string name = textOf("spouse_first_name", "ID");
    if (name.empty()) return "";
    size_t n = charCount(name);
    return n >= 4 ? firstChars(name, 4) : name + std::string(4 - n, ' ');
}
std::string FormX12::spouse_SIN() {
    if (!IsMarried()) return "";
    std::string sin = textOf("spouse_SIN", "ID");
    return sin.empty() ? "000000000" : sin;
}
std::string FormX12::spouse_net_income() {
    if (!spouseTest()) return "0";
    double v = roundWhole(amount("spouse_net_income", "ID"));
    return whole(v < 0 ? 0 : v);
}
std::string FormX12::spouse_UCCB() { return spouseTest() ? whole(roundWhole(amount("spouse_UCCB", "ID"))) : "0"; }
std::string FormX12::spouse_UCCB_repayment() {
    return spouseTest() ? whole(roundWhole(amount("spouse_UCCB_repayment", "ID"))) : "0";
}
bool FormX12::IsSpouseNetIncome() { return numberOf(spouse_net_income()) != 0; }
bool FormX12::IsSpouseUCCB() { return numberOf(spouse_UCCB()) != 0; }
bool FormX12::IsSpouseUCCBRepay() { return numberOf(spouse_UCCB_repayment()) != 0; }
std::string FormX12::marriage_date() {
    int m = idNumber("marriage_month", "APPENDIX"), d = idNumber("marriage_day", "APPENDIX");
    return m == 0 || d == 0 ? "" : dateText(currTaxYear, m, d);
}
std::string FormX12::marriage_date_2D() {
    int m = idNumber("marriage_month", "APPENDIX"), d = idNumber("marriage_day", "APPENDIX");
    return !IsMarriageChange() || m == 0 || d == 0 ? "0000" : zeroFilled(m, 2) + zeroFilled(d, 2);
}

// ---------------------------------------------------------------- first nations and Indigenous lands

std::string FormX12::NL_aboriginal_lands() { return yesNo("NL_Inuit_land_yes", "NL_Inuit_land_no"); }
std::string FormX12::YT_aboriginal_lands() { return yesNo("YT_first_nation_yes", "YT_first_nation_no"); }
std::string FormX12::YT_first_nation_citizen() { return yesNo("YT_citizen_yes", "YT_citizen_no"); }
std::string FormX12::YT_first_nation_citizen_2D() { return yesNo("YT_citizen_yes", "YT_citizen_no", "0"); }
std::string FormX12::NT_first_nation() { return yesNo("NT_first_nation_yes", "NT_first_nation_no"); }
std::string FormX12::NT_first_nation_2D() { return yesNo("NT_first_nation_yes", "NT_first_nation_no", "0"); }
std::string FormX12::NT_first_nation1() { return yesNo("NT_first_nation1_yes", "NT_first_nation1_no"); }
std::string FormX12::NT_first_nation1_2D() { return yesNo("NT_first_nation1_yes", "NT_first_nation1_no", "0"); }
std::string FormX12::NT_first_nation2() { return yesNo("NT_first_nation2_yes", "NT_first_nation2_no"); }
std::string FormX12::NT_first_nation_citizen_2D() { return yesNo("NT_first_nation2_yes", "NT_first_nation2_no", "0"); }
// The identification asks no Tsawwassen First Nation question: there is
// no answer to give.
std::string FormX12::BC_nsaw_member() { return ""; }
std::string FormX12::BC_nsaw_member_2D() { return "0"; }
std::string FormX12::aboriginal_lands() {
    if (residence() == "NL") return NL_aboriginal_lands();
    if (residence() == "YT") return YT_aboriginal_lands();
    return "";
}
std::string FormX12::first_nation_citizen_2D() {
    if (residence() == "YT") return YT_first_nation_citizen_2D();
    if (residence() == "NT") return NT_first_nation_citizen_2D();
    return "0";
}
bool FormX12::IsNLAboriginalLands() { return !NL_aboriginal_lands().empty() && residence() == "NL"; }
bool FormX12::IsYTAboriginalLands() { return !YT_aboriginal_lands().empty() && residence() == "YT"; }
bool FormX12::IsYTFirstNationID() { return residence() == "YT" && idTicked("YT_first_nation_yes"); }
bool FormX12::IsYTFirstNationCitizen() { return residence() == "YT" && !YT_first_nation_citizen().empty(); }
bool FormX12::IsNTFirstNation() { return residence() == "NT" && !NT_first_nation().empty(); }
bool FormX12::IsNTFirstNation1() { return residence() == "NT" && !NT_first_nation1().empty(); }
bool FormX12::IsNTFirstNation2() { return residence() == "NT" && !NT_first_nation2().empty(); }
bool FormX12::IsBCTsawwassenFirstNation() { return residence() == "BC" && !BC_nsaw_member().empty(); }
bool FormX12::IsAboriginalLands() {
    if (residence() == "NL") return IsNLAboriginalLands();
    if (residence() == "YT") return IsYTAboriginalLands();
    return false;
}

// ---------------------------------------------------------------- address and dates

namespace {
void append(std::string& line, const std::string& part, const char* label) {
    if (part.empty()) return;
    if (!line.empty()) line += ' ';
    line += label + part;
}
} // namespace

std::string FormX12::street() {
    std::string line = textOf("street", "ID");
    append(line, textOf("PO_box", "ID"), "PO Box ");
    append(line, textOf("RR", "ID"), "RR ");
    return line;
}
std::string FormX12::street_2D() {
    std::string line = textOf("street", "ID");
    append(line, textOf("RR", "ID"), "RR ");
    append(line, textOf("PO_box", "ID"), "PO Box ");
    return line;
}
std::string FormX12::PO_box_2D() {
    std::string box = textOf("PO_box", "ID");
    return box.empty() ? "" : "PO Box " + box;
}
std::string FormX12::care_of_line() { return firstChars(textOf("care_of_line", "APPENDIX"), 26); }
std::string FormX12::birthDate() { return enteredDate("ID", "DOB_year", "DOB_month", "DOB_day"); }
std::string FormX12::moveDate() { return enteredDate("ID", "move_year", "move_month", "move_day"); }
std::string FormX12::moveDate_2D() {
    return dateText(idNumber("move_year"), idNumber("move_month"), idNumber("move_day"), false);
}
std::string FormX12::entryDate() {
    int m = idNumber("entry_month"), d = idNumber("entry_day");
    return m != 0 && d != 0 ? dateText(currTaxYear, m, d) : "";
}
std::string FormX12::entryDate_2D() {
    return dateText(currTaxYear, idNumber("entry_month"), idNumber("entry_day"), false);
}

// ---------------------------------------------------------------- telephone

std::string FormX12::telephone() {
    std::string t = textOf("telephone", "T1");
    return t.empty() ? "0000000000" : t;
}
bool FormX12::IsTelephone() { return !textOf("telephone", "T1").empty(); }
std::string FormX12::area_code() {
    std::string t = textOf("telephone", "T1");
    return t.size() == 10 && t.substr(0, 3) != "000" ? t.substr(0, 3) : "";
}
std::string FormX12::local_number() {
    std::string t = textOf("telephone", "T1");
    return t.size() == 10 ? t.substr(3) : "";
}

// ---------------------------------------------------------------- the foreign property statement (T1135)

std::string FormX12::firstName() { return firstChars(textOf("first_name", "ID"), 30); }
std::string FormX12::lastName() { return firstChars(textOf("last_name", "ID"), 30); }
std::string FormX12::amendedT1135() { return t1135Ticked("amended") ? "1" : "0"; }
std::string FormX12::indiCodeT1135() {
    return firstTicked({{"individualCode1", "1"}, {"individualCode2", "2"}}, "", kT1135);
}
std::string FormX12::streetT1135() {
    return trim(textOf("street_number", kT1135) + " " + textOf("street", kT1135), " \t\r\n");
}
std::string FormX12::period_fromT1135() { return enteredDate(kT1135, "from_year", "from_month", "from_day"); }
std::string FormX12::period_toT1135() { return enteredDate(kT1135, "to_year", "to_month", "to_day"); }
std::string FormX12::certifier_date() {
    return enteredDate(kT1135, "certifier_year", "certifier_month", "certifier_day");
}
std::string FormX12::preparer_address() {
    return trim(textOf("preparer_address1", kT1135) + " " + textOf("preparer_address2", kT1135) + " " +
                    textOf("preparer_address3", kT1135),
                " \t\r\n");
}
std::string FormX12::fundsType() { return t1135Ticked("funds") ? "1" : ""; }
std::string FormX12::sharesType() { return t1135Ticked("shares") ? "1" : ""; }
std::string FormX12::indebtednessType() { return t1135Ticked("indebtedness") ? "1" : ""; }
std::string FormX12::interestsType() { return t1135Ticked("interests") ? "1" : ""; }
std::string FormX12::realPropertyType() { return t1135Ticked("real_property") ? "1" : ""; }
std::string FormX12::otherPropertyType() { return t1135Ticked("other_property") ? "1" : ""; }
std::string FormX12::propertyAccountType() { return t1135Ticked("property_account") ? "1" : ""; }
namespace {
std::string shownWhole(const char* field) {
    FieldData* f = linemaps::fieldAt(field, kT1135);
    return !f || f->fieldDispValue().empty() ? "" : whole(f->fieldRoundValue().num());
}
} // namespace
std::string FormX12::all_income() { return shownWhole("all_income"); }
std::string FormX12::all_disposition() { return shownWhole("all_disposition"); }

bool FormX12::IsCANAddressT1135() { return textOf("country_code", kT1135) == "CAN"; }
bool FormX12::IsUSAAddressT1135() { return textOf("country_code", kT1135) == "USA"; }
bool FormX12::IsOTHAddressT1135() { return !IsCANAddressT1135() && !IsUSAAddressT1135(); }
bool FormX12::IsForeignPropertyCostCategoryOne() { return t1135Ticked("simplified"); }
bool FormX12::IsForeignPropertyCostCategoryTwo() { return t1135Ticked("detailed"); }
bool FormX12::IsForeignPropertySimplifiedData() { return t1135Ticked("simplified") && t1135Ticked("partA"); }
bool FormX12::IsForeignPropertyDetailedData() {
    return (t1135Ticked("simplified") && t1135Ticked("partB")) || t1135Ticked("detailed");
}
bool FormX12::IsForeignFunds() { return anyAmount({"chart1_year_end_funds_total", "chart1_income_total"}); }
bool FormX12::IsNonResidentCorporationShare() {
    return anyAmount({"chart2_year_end_cost_total", "chart2_income_total", "chart2_gain_total"});
}
bool FormX12::IsNonResidentIndebtedness() {
    return anyAmount({"chart3_year_end_cost_total", "chart3_income_total", "chart3_gain_total"});
}
bool FormX12::IsNonResidentTrustInterest() {
    return anyAmount({"chart4_year_end_cost_total", "chart4_income_received_total", "chart4_capital_received_total",
                      "chart4_gain_total"});
}
bool FormX12::IsForeignRealProperty() {
    return anyAmount({"chart5_year_end_cost_total", "chart5_income_total", "chart5_gain_total"});
}
bool FormX12::IsOtherForeignProperty() {
    return anyAmount({"chart6_year_end_cost_total", "chart6_income_total", "chart6_gain_total"}) ||
           (t1135Ticked("chart6_description") && t1135Ticked("chart6_country_code"));
}
bool FormX12::IsCanadianHeldForeignProperty() {
    return anyAmount({"chart7_year_end_value_total", "chart7_income_total", "chart7_gain_total"});
}

} // namespace t1
