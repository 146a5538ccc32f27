#include "forms/foreign/T1134.h"

#include "forms/Formula.h"
#include "forms/foreign/T1134Ref.h"
#include "forms/foreign/T1134Text.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"

#include <string>

namespace t1 {

using formula::ticked;
using t1134::cut;

namespace {
constexpr LineDecl kAll[] = {
#define T1_ROWS_DECLS "forms/foreign/T1134Lines.inc"
#include "forms/Rows.inc"
};
// The lines of the fields every copy has from its creation, then those of
// the fields made when the summary is built.
constexpr size_t kAtOnce = 3;
const std::span<const LineDecl> kFirst{kAll, kAtOnce};
const std::span<const LineDecl> kBuilt{kAll + kAtOnce, std::size(kAll) - kAtOnce};

constexpr const char* kSudo = "Make sure T1134 is saved and opended correctly as long as it is added to a return.";

const FieldDecl kPage0[] = {
    {"sudo_fa_name", kText, 0, -1, kSudo},
    {"T1134Netfiled", kText},
    {"T1134Amended", kText},
};
const FieldDecl kPage1[] = {
    {"amendStatus", kText},   {"amended", kText},     {"individual", kText}, {"corporation", kText},
    {"trust", kText},         {"partnership", kText}, {"SIN", kSIN},         {"supp_attached", kNumber},
};

// A field of this copy as text ("" when the copy lacks it).
std::string own(const FormData& c, std::string_view name) {
    const FieldData* f = c.field(name);
    return f ? f->fieldValue().str() : std::string();
}
double ownNum(const FormData& c, std::string_view name) {
    const FieldData* f = c.field(name);
    return f ? f->numValue : 0;
}
bool isTicked(const FormData& c, std::string_view name) { return !own(c, name).empty(); }
// A yes/no pair: the answer of the box named first wins when both are ticked.
std::string pair(const FormData& c, const char* first, const char* firstCode, const char* second,
                 const char* secondCode) {
    if (isTicked(c, first)) return firstCode;
    if (isTicked(c, second)) return secondCode;
    return "";
}
std::string date(const FormData& c, const char* y, const char* m, const char* d) {
    return t1134::dateText(ownNum(c, y), ownNum(c, m), ownNum(c, d));
}
} // namespace

void FormT1134s::init() {
    formName = FormT1134::kName;
    formNumber = std::string("T1134 E (") + currFormYear + ")";
    formAlias = "T1134 Summary";
    if (!session().initAllForm) internalField = true;
    add_formData();
}

void FormT1134s::add_cal_srcs() {
    declareLines(*this, kFirst, kAll);
    if (!internalField) add_internal_srcs();
}

void FormT1134s::add_internal_srcs() { declareLines(*this, kBuilt, kAll); }

const CalcTable& FormT1134::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/foreign/T1134Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1134::add_fields() {
    FormDataSup::add_fields();
    for (const char* sub : {"T1134s1", "T1134s2", "T1134s3"}) addSubFormList(sub);
    new_pages({kPage0, kPage1});
    t1134::buildRestUnlessLazy(*this);
}

void FormT1134::add_internal_fields() {
    static const std::string year = std::to_string(currTaxYear);
    pageNum = 1;
    new_fields({{"currency", kText},
                {"entity", kText},
                {"group", kText},
                {"first_name", kText},
                {"last_name", kText},
                {"initial", kText},
                {"corporation_name", kText},
                {"business_number", kBusinessNumber},
                {"turst_name", kText},
                {"account_number", kText},
                {"partnership_name", kText},
                {"partnership_code", kText},
                {"partnership_number", kPartnership},
                {"street_number", kText, 3},
                {"street", kText, 3},
                {"city", kText, 4},
                {"province_CAN", kText},
                {"province_USA", kText},
                {"province_OTH", kText},
                {"province_prt", kText},
                {"postal_code_CAN", kText, 5},
                {"zip_code_USA", kText, 14},
                {"postal_code_OTH", kText},
                {"postal_code_prt", kText},
                {"country_code", kText},
                {"NAICS1", kText},
                {"NAICS2", kText},
                {"NAICS3", kText},
                {"NAICS4", kText},
                {"from_year", kYear, 0, -1, year.c_str()},
                {"from_month", kMonth},
                {"from_day", kDay},
                {"to_year", kYear, 0, -1, year.c_str()},
                {"to_month", kMonth},
                {"to_day", kDay},
                {"multiTaxYear_yes", kText},
                {"multiTaxYear_no", kText},
                {"cert_first_name", kText},
                {"cert_last_name", kText},
                {"cert_phone", kText, 15},
                {"cert_name", kText},
                {"cert_year", kYear},
                {"cert_month", kMonth},
                {"cert_day", kDay},
                {"cert_position", kText}});
    pageNum = 2;
    new_fields({{"submit_chart_yes", kText}, {"submit_chart_no", kText}});
}

// A functional currency is reported only by a corporation or a partnership.
bool FormT1134::form_validate(FieldData& f, const std::string& typedText) {
    const bool refused = (f.fieldName == "currency" && !typedText.empty() && isTicked(*this, "individual")) ||
                         (f.fieldName == "individual" && !typedText.empty() && !own(*this, "currency").empty());
    if (!refused) return true;
    setMsgBox("Functional Currency code should only be populated for 'Corporation or Partnership' T1134 "
              "transmissions.");
    return false;
}

void FormT1134::Form_Change(FieldData& f) {
    optionBox("entity", "group", f);
    optionBox("multiTaxYear_yes", "multiTaxYear_no", f);
    multiOptionBox1(f, "individual", "corporation", "trust", "partnership");
    optionBox("submit_chart_yes", "submit_chart_no", f);
}

// ---------------------------------------------------------------- computed fields

void FormT1134::amendStatus_cal() {
    const bool amendedNow = text("T1134Netfiled", "ID").empty() ? ticked("amended") : !text("T1134Amended", "ID").empty();
    resultText(amendedNow ? "AMENDED" : "");
}
void FormT1134::first_name_cal() { resultText(t1134::namePiece(text("first_name", "ID"), 0)); }
void FormT1134::initial_cal() { resultText(t1134::namePiece(text("first_name", "ID"), 1)); }
void FormT1134::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1134::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1134::province_prt_cal() {
    for (const char* p : {"province_CAN", "province_USA", "province_OTH"})
        if (std::string v = text(p); !v.empty()) return resultText(v);
    resultText("");
}
void FormT1134::postal_code_prt_cal() {
    if (std::string can = text("postal_code_CAN"); !can.empty())
        return resultText(can.size() > 3 ? can.substr(0, 3) + " " + can.substr(3) : can);
    for (const char* p : {"zip_code_USA", "postal_code_OTH"})
        if (std::string v = text(p); !v.empty()) return resultText(v);
    resultText("");
}
void FormT1134::supp_attached_cal() { result(fieldCountValue("fa_name", "T11341")); }

// ---------------------------------------------------------------- the document's reads

std::string FormT1134::summaryActionCode() const {
    const std::string filed = getFieldValue("T1134Netfiled", "ID").str();
    if (filed.empty()) return isTicked(*this, "amended") ? "3" : "1";
    return getFieldValue("T1134Amended", "ID").str().empty() ? "2" : "3";
}
std::string FormT1134::amendedCode() const { return isTicked(*this, "amended") ? "1" : "0"; }
std::string FormT1134::groupReporting() const { return pair(*this, "entity", "0", "group", "1"); }
std::string FormT1134::multiTaxYear() const { return pair(*this, "multiTaxYear_no", "0", "multiTaxYear_yes", "1"); }
std::string FormT1134::submitChart() const { return pair(*this, "submit_chart_yes", "1", "submit_chart_no", "0"); }
std::string FormT1134::firstName() const { return cut(own(*this, "first_name"), 60); }
std::string FormT1134::lastName() const { return cut(own(*this, "last_name"), 60); }
std::string FormT1134::initials() const { return cut(own(*this, "initial"), 2); }
std::string FormT1134::streetNumber() const { return cut(own(*this, "street_number"), 20); }
std::string FormT1134::street() const { return cut(own(*this, "street"), 20); }
std::string FormT1134::contactFirstName() const { return cut(own(*this, "cert_first_name"), 60); }
std::string FormT1134::contactLastName() const { return cut(own(*this, "cert_last_name"), 60); }
std::string FormT1134::certName() const { return cut(own(*this, "cert_name"), 60); }
std::string FormT1134::certPosition() const { return cut(own(*this, "cert_position"), 60); }
std::string FormT1134::periodFrom() const { return date(*this, "from_year", "from_month", "from_day"); }
std::string FormT1134::periodTo() const { return date(*this, "to_year", "to_month", "to_day"); }
std::string FormT1134::certDate() const { return date(*this, "cert_year", "cert_month", "cert_day"); }
std::string FormT1134::suppAttached() const {
    const double n = ownNum(*this, "supp_attached");
    return n == 0 ? "" : t1134::wholeText(n);
}
bool FormT1134::IsCANAddress() const { return own(*this, "country_code") == "CAN"; }
bool FormT1134::IsUSAAddress() const { return own(*this, "country_code") == "USA"; }
bool FormT1134::IsOTHAddress() const { return !IsCANAddress() && !IsUSAAddress(); }

} // namespace t1
