/*
 * Allocates a return's income over the jurisdictions, works out the federal amounts that depend on
 * the shares earned outside Canada and in Quebec, and gathers each province's tax. Entries in
 * columns 2 and 3 feed the column 4 lines, which give the column 5 percentages and decide which
 * part 5 rows carry an amount. The same entries, through Form_Change, switch the provinces' forms
 * on and off in the return's form list. The shared calculations find their jurisdiction from the
 * name of the field being calculated, so field names and the tables below must agree.
 */
#include "forms/mj/T2203.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/federal/ID.h"
#include "forms/figures/provinces/PE.h"
#include "forms/figures/provinces/SK.h"
#include "forms/mj/CreditBlocks.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

// The jurisdictions in the order of their fields and column totals (QC
// stands between ON and PE), and in the order of their allocation lines.
constexpr std::array<const char*, 14> kFieldOrder = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                     "NU", "ON", "QC", "PE", "SK", "YT", "NR"};
struct Jurisdiction {
    const char* code;
    const char* line;
};
constexpr Jurisdiction kByLine[] = {
    {"NL", "line52100"}, {"PE", "line52110"}, {"NS", "line52120"}, {"NB", "line52130"}, {"QC", "line52140"},
    {"ON", "line52150"}, {"MB", "line52160"}, {"SK", "line52170"}, {"AB", "line52180"}, {"BC", "line52190"},
    {"NT", "line52200"}, {"YT", "line52210"}, {"NR", "line52220"}, {"NU", "line52230"},
};

// Turns a column 4 field name back into its jurisdiction, such as "line52150" into "ON"; a name
// outside the table gives an empty code.
const char* codeOfLine(std::string_view line) {
    for (const auto& j : kByLine)
        if (line == j.line) return j.code;
    return "";
}

// The eight statements whose positive income is business income.
constexpr const char* kBusinessForms[] = {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"};

// Part 5: the province's line, and where its tax on its share comes from
// when it is not the province of residence.
struct Part5Row {
    const char* code;
    const char* line;
    const char* form;
    const char* field;
};
// The position in this table fixes the row: entry 0 is part5_line1 and entry 11 is part5_line12.
// YT stands before NT here, unlike in kByLine, so the two tables can't share an index. QC and NR
// have no row.
constexpr Part5Row kPart5[] = {
    {"NL", "line52100", "T1206", "line92_prov5"}, {"PE", "line52110", "T1206", "line92_prov10"},
    {"NS", "line52120", "NS428MJ", "line68"},     {"NB", "line52130", "NB428MJ", "line62"},
    {"ON", "line52150", "ON428MJ", "line69"},     {"MB", "line52160", "T1206", "line92_prov3"},
    {"SK", "line52170", "T1206", "line92_prov11"}, {"AB", "line52180", "AB428MJ", "line38"},
    {"BC", "line52190", "T1206", "line92_prov2"}, {"YT", "line52210", "T1206", "line92_prov12"},
    {"NT", "line52200", "T1206", "line92_prov7"}, {"NU", "line52230", "NU428MJ", "line32"},
};

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/mj/T2203Lines.inc"
#include "forms/Rows.inc"
};

// Part 5's rows (the last of the form's own).
std::span<const LineDecl> part5Lines() {
    // The slice runs to the end of the table, so a row added after part 5 in T2203Lines.inc would
    // be worked at the start along with it. If part5_line1 were renamed, the slice would be empty.
    const auto first = std::find_if(std::begin(kLines), std::end(kLines),
                                    [](const LineDecl& l) { return std::string_view(l.name) == "part5_line1"; });
    return {first, std::end(kLines)};
}

// Every row: the form's own lines, then the credit blocks'.
const std::vector<LineDecl>& allLines() {
    // Built once, on first use, and kept for the life of the program, so the span that
    // add_cal_srcs takes over it stays valid.
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> v(std::begin(kLines), std::end(kLines));
        for (const LineDecl& l : mj::blockLines()) v.push_back(l);
        return v;
    }();
    return all;
}

// The credit forms a province other than the province of residence takes
// when it takes part in the allocation.
std::vector<std::string> creditForms479(const std::string& code) {
    // YT yields two forms, YT479 and YT(S14), and ON yields ON479 and ON479-A. A code not named
    // here yields an empty list, which makes addForm479 and delForm479 do nothing for it.
    std::vector<std::string> out;
    if (code == "MB" || code == "BC" || code == "YT" || code == "NU" || code == "NS") out.push_back(code + "479");
    if (code == "ON") out = {"ON479", "ON479-A"};
    if (code == "YT") out.push_back("YT(S14)");
    return out;
}

} // namespace

// The one shared instance, returned by reference so that a caller can install copyText; until then
// copyText is empty and recordSwitchedOff tests for that.
MJSwitchHooks& mjSwitchHooks() {
    static MJSwitchHooks h;
    return h;
}

// ---------------------------------------------------------------- definition

void FormT2203s::init() {
    FormBase::init();
    formName = "T2203";
    formNumber = "T2203";
    add_formData();
}

void FormT2203s::add_formData() {
    FormBase::add_formData();
    calculationInited = true;
}

void FormT2203s::add_cal_srcs() {
    const auto& all = allLines();
    declareLines(*this, std::span<const LineDecl>(all.data(), all.size()));
}

const CalcTable& FormT2203::calcTable() const {
    static const CalcTable t = [] {
        // The same row list that declares the members and the lines is expanded here into
        // calculations, so a new row goes into T2203Lines.inc and needs a matching _cal method.
        std::vector<CalcEntry> calcs = {
#define T1_ROWS_CALCS "forms/mj/T2203Lines.inc"
#include "forms/Rows.inc"
        };
        for (const CalcEntry& e : mj::blockCalcs()) calcs.push_back(e);
        return CalcTable(std::move(calcs), {});
    }();
    return t;
}

// ---------------------------------------------------------------- fields

void FormT2203::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line50000", kMoney);
    mj::addBlockFields(*this, 0);
    pageNum = 1;
    new_fields({{"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}});
    // Columns 2, 3 and 5 are named by jurisdiction code, while column 4 is named by line number.
    // This is why the code has to translate between the two.
    for (const char* c : kFieldOrder) {
        const std::string code(c);
        new_field("column2_" + code, kMoney);
        new_field("column3_" + code, kMoney);
        new_field("column5_" + code, kPercent, 0, 4);
    }
    for (const auto& j : kByLine) new_field(j.line, kMoney);
    new_fields({{"column2_total", kMoney}, {"column3_total", kMoney}, {"column4_total", kMoney},
                {"column5_total", kPercent, 0, 4}});
    pageNum = 2;
    // line9 and line14 start with their rates as text, 48 and 16.5, which line10 and line15
    // multiply by.
    new_fields({{"line4", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line7", kPercent, 0, 4},
                {"line8", kMoney}, {"line9", kPercent, 0, 0, "48"}, {"line10", kMoney}, {"line11", kMoney},
                {"line12", kPercent, 0, 4}, {"line13", kMoney}, {"line14", kPercent, 0, 1, "16.5"},
                {"line15", kMoney}});
    pageNum = 3;
    new_fields({{"line59200", kMoney}, {"line56120", kMoney}, {"line58229", kNumber}});
    mj::addBlockFields(*this, 3);
    pageNum = 4;
    mj::addBlockFields(*this, 4);
    pageNum = 5;
    new_field("line58209", kNumber);
    mj::addBlockFields(*this, 5);
    pageNum = 6;
    new_field("line63710", kNumber);
    mj::addBlockFields(*this, 6);
    pageNum = 7;
    for (int i = 1; i <= 13; ++i) new_field("part5_line" + std::to_string(i), kMoney);
}

void FormT2203::init_value() {
    mj::seedBlocks(*this);
    // Part 5 shows its lines from the start, not once a source changes.
    workLinesOnce(*this, part5Lines());
    // An entered 0 in column 2 stays shown: the province then takes part.
    for (const char* c : kFieldOrder)
        if (FieldData* f = field(std::string("column2_") + c)) f->noAutoClear = true;
}

bool FormT2203::form_validate(FieldData& f, const std::string& typedText) {
    // Commas and dollar signs are taken out first, so "$1,200" is compared as 1200. An amount
    // equal to the maximum is accepted; fields other than the two tested here pass unchecked.
    if (f.fieldName == "PE_line58500" && numberOf(removeChars(typedText, ",$")) > pe::kSchoolSupplyMax) {
        setMsgBox("Line 58500 can't be greater than " + dollars(pe::kSchoolSupplyMax) + ".");
        return false;
    }
    if (f.fieldName == "SK_line58357" && numberOf(removeChars(typedText, ",$")) > sk::kHomeBuyersMax) {
        setMsgBox("Line 58357 can't be greater than " + dollars(sk::kHomeBuyersMax) + ".");
        return false;
    }
    return true;
}

int FormT2203::printNum() {
    const FieldData* t = field("column4_total");
    // Prints copy 0 only once some income is allocated; -1 keeps the form out of the printout.
    return t && t->numValue != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- part 1

double FormT2203::column4Value(std::string_view code) {
    const std::string c(code);
    const double line1 = num("line1");
    const double line2 = num("line2");
    if (line1 >= line2) return num("column2_" + c) + num("column3_" + c);
    if (line2 == 0) return 0;
    return line1 * num("column2_" + c) / line2;
}

double FormT2203::column5Value(std::string_view line) {
    const double line1 = num("line1");
    return line1 > 0 ? num(line) / line1 * 100 : 0;
}

void FormT2203::line2_cal() {
    double s = 0;
    for (const char* f : kBusinessForms) s += fieldSumValue("only_income", f);
    result(s + floorZero(num("line12200", "T1")));
}

void FormT2203::allocation_cal() { result(column4Value(codeOfLine(currCalculationField->fieldName))); }

void FormT2203::column5_cal() {
    // Drops the eight characters of "column5_" to leave the code, so "column5_ON" becomes "ON",
    // which lineFromProvMJ turns into the allocation line.
    const std::string code = currCalculationField->fieldName.substr(8);
    result(column5Value(lineFromProvMJ(code)));
}

// Each field needs a calculation method of its own name, yet the work is the same for all, so the
// macros stamp out one-line methods that forward to the shared one. A new jurisdiction needs an
// entry in both macro lists as well as in the tables above.
#define T1_ALLOCATION(line) \
    void FormT2203::line##_cal() { allocation_cal(); }
T1_ALLOCATION(line52100) T1_ALLOCATION(line52110) T1_ALLOCATION(line52120) T1_ALLOCATION(line52130)
T1_ALLOCATION(line52140) T1_ALLOCATION(line52150) T1_ALLOCATION(line52160) T1_ALLOCATION(line52170)
T1_ALLOCATION(line52180) T1_ALLOCATION(line52190) T1_ALLOCATION(line52200) T1_ALLOCATION(line52210)
T1_ALLOCATION(line52220) T1_ALLOCATION(line52230)
#undef T1_ALLOCATION
#define T1_COLUMN5(code) \
    void FormT2203::column5_##code##_cal() { column5_cal(); }
T1_COLUMN5(NL) T1_COLUMN5(PE) T1_COLUMN5(NS) T1_COLUMN5(NB) T1_COLUMN5(QC) T1_COLUMN5(ON) T1_COLUMN5(MB)
T1_COLUMN5(SK) T1_COLUMN5(AB) T1_COLUMN5(BC) T1_COLUMN5(NT) T1_COLUMN5(YT) T1_COLUMN5(NR) T1_COLUMN5(NU)
#undef T1_COLUMN5

namespace {
double columnSum(const char* prefix) {
    double s = 0;
    for (const char* c : kFieldOrder) s += FormData::num(std::string(prefix) + c);
    return s;
}
} // namespace

void FormT2203::column2_total_cal() { result(columnSum("column2_")); }
void FormT2203::column3_total_cal() { result(columnSum("column3_")); }
void FormT2203::column4_total_cal() {
    double s = 0;
    // Column 4 has no fields named by code, so the total walks the allocation lines instead of
    // using columnSum.
    for (const auto& j : kByLine) s += n(j.line);
    result(s);
}
// A percent field reads back as a fraction, so shares of 25% and 75% add up to 1 and the factor
// 100 stores the total as 100. line7 and line12 multiply by 100 for the same reason.
void FormT2203::column5_total_cal() { result(columnSum("column5_") * 100); }

// ---------------------------------------------------------------- federal part

void FormT2203::line4_cal() {
    // The T1 amount is brought in only when income is allocated outside Canada or to Quebec; with
    // neither, the line is 0.
    if (n("line52220") != 0 || n("line52140") != 0) return result(num("line42900", "T1"));
    resultWhole(0);
}
void FormT2203::line6_cal() {
    // Needs income outside Canada and a zero part5_line11 on T691. line11, the Quebec counterpart,
    // does not fall to 0 when that T691 line is filled but takes part6_line7 of T691.
    if (n("line52220") != 0 && num("part5_line11", "T691") == 0) return result(std::max(n("line4"), n("line5")));
    resultWhole(0);
}
void FormT2203::line7_cal() { result(n("column5_NR") * 100); }
// The surtax outside Canada and the Quebec abatement come from the
// allocation only while the return is one of several jurisdictions: a
// return moved back to one province keeps its allocation entries, not
// their tax.
void FormT2203::line10_cal() {
    if (!formula::severalJurisdictions()) return resultWhole(0);
    result(n("line8") * n("line9"));
}
void FormT2203::line11_cal() {
    if (n("line52140") == 0) return resultWhole(0);
    if (num("part5_line11", "T691") != 0) return result(num("part6_line7", "T691"));
    result(std::max(n("line4"), n("line5")));
}
void FormT2203::line12_cal() { result(n("column5_QC") * 100); }
void FormT2203::line15_cal() {
    if (!formula::severalJurisdictions()) return resultWhole(0);
    result(n("line13") * n("line14"));
}

void FormT2203::line59200_cal() {
    double s = 0;
    for (const char* f : {"BC(S11)", "MB(S11)", "NB(S11)", "NL(S11)", "NS(S11)", "NT(S11)", "NU(S11)", "PE(S11)",
                          "YT(S11)"})
        s += num("line59200", f);
    result(s);
}
// Takes the larger count and does not add them: 2 for PE and 3 for NS give 3.
void FormT2203::line58229_cal() { result(std::max(n("PE_line58229"), n("NS_line58229"))); }

// ---------------------------------------------------------------- part 5

namespace {
// A province with no allocated income gets 0, whatever its form holds. The province of residence
// takes line77 of T1206, while another province takes the form and field named in its table row.
void part5(int i) {
    const Part5Row& r = kPart5[i];
    if (FormData::num(r.line) == 0) return FormData::resultWhole(0);
    (void)FormData::fv("dec31_province_internal", "ID");
    if (calcProvince() == r.code) return FormData::result(fieldSumValue("line77", "T1206"));
    FormData::result(fieldSumValue(r.field, r.form));
}
} // namespace

// Row number and table index differ by one throughout, so reordering kPart5 would silently put a
// province's tax on another row.
void FormT2203::part5_line1_cal() { part5(0); }
void FormT2203::part5_line2_cal() { part5(1); }
void FormT2203::part5_line3_cal() { part5(2); }
void FormT2203::part5_line4_cal() { part5(3); }
void FormT2203::part5_line5_cal() { part5(4); }
void FormT2203::part5_line6_cal() { part5(5); }
void FormT2203::part5_line7_cal() { part5(6); }
void FormT2203::part5_line8_cal() { part5(7); }
void FormT2203::part5_line9_cal() { part5(8); }
void FormT2203::part5_line10_cal() { part5(9); }
void FormT2203::part5_line11_cal() { part5(10); }
void FormT2203::part5_line12_cal() { part5(11); }
void FormT2203::part5_line13_cal() {
    double s = 0;
    for (int i = 1; i <= 12; ++i) s += n("part5_line" + std::to_string(i));
    result(s);
}

// ---------------------------------------------------------------- switching

void FormT2203::Form_Change(FieldData& f) {
    const std::string& name = f.fieldName;
    // The length test makes sure something follows the eight-character prefix. The last two
    // characters then give the code, and NR is passed over because it has no provincial forms to
    // switch.
    if (name.size() <= 8 || (name.rfind("column2_", 0) != 0 && name.rfind("column3_", 0) != 0)) return;
    const std::string code = name.substr(name.size() - 2);
    if (code != "NR") setMJForms(code);
}

namespace {
// A form of a filed return switched off is recorded once as deleted, with
// its last contents; its pending changes are dropped.
void recordSwitchedOff(FormBase* d) {
    FormData* k = d ? d->copy(0) : nullptr;
    if (!k) return;
    MJSwitchHooks& hooks = mjSwitchHooks();
    Taxpayer* tp = currentReturn();
    if (tp && tp->isFiled()) {
        // A form added since filing (add4ReFile) was not in the filed return, so it leaves no
        // record. The test must come before the flag is cleared below. An existing record is kept,
        // so switching off, on and off again preserves the first text.
        if (!k->add4ReFile && d->delFormData4ReFile.empty() && hooks.copyText)
            d->delFormData4ReFile = "1=" + hooks.copyText(k, false);
        k->add4ReFile = false;
        k->fields4ReFile.clear();
    }
    // The spouse's return has its own filed state, flags and record on the same copy, so it is
    // handled separately, and only when taxpayerNumber is 2.
    Taxpayer* sp = session().taxpayerNumber == 2 ? taxpayerAt(getSpouse()) : nullptr;
    if (sp && sp->isFiled()) {
        if (!k->spouse_add4ReFile && d->spouse_delFormData4ReFile.empty() && hooks.copyText)
            d->spouse_delFormData4ReFile = "1=" + hooks.copyText(k, true);
        k->spouse_add4ReFile = false;
        k->spouse_fields4ReFile.clear();
    }
}
} // namespace

void FormT2203::setMJForms(const std::string& code) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    // Tests the displayed text, not the number, so an entered 0 counts as taking part while an
    // empty field does not.
    const bool col2 = [&] {
        const FieldData* f = field("column2_" + code);
        return f && !f->dispValue.empty();
    }();
    const double amounts = getFieldValue("column2_" + code, "T2203").num() +
                           getFieldValue("column3_" + code, "T2203").num();
    // The multiple-jurisdiction forms come on for an amount in either column or an entered 0 in
    // column 2. The credit forms follow column 2 alone, so an amount only in column 3 brings on
    // ON428MJ but not ON479.
    const bool on = amounts != 0 || col2;
    formlist& fl = tp->formList;
    for (int i = 0; i < fl.iFormcount(); ++i) {
        const std::string name = fl.getForm(i);
        // Picks forms that begin with the code and end in MJ, so "YT428MJ" and "YT(WS)MJ" both
        // follow YT. The length test keeps the two parts from overlapping.
        if (name.size() < 4 || name.compare(0, 2, code) != 0 || name.compare(name.size() - 2, 2, "MJ") != 0) continue;
        if (on && !fl.getFormUsed(i)) {
            tp->addForm(name);
            calExternal(name, 0);
        } else if (!on && fl.getFormUsed(i)) {
            fl.setFormUsed(i, false);
            recordSwitchedOff(tp->form(name));
        }
    }
    if (col2) addForm479(code);
    else delForm479(code);
    platform::navigator().generateFormList();
}

void FormT2203::jurisdictionsChanged(bool multiple) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form("T2203") : nullptr;
    FormData* c0 = d ? d->copy(0) : nullptr;
    if (!c0) return;
    auto* t = static_cast<FormT2203*>(c0);
    formlist& fl = tp->formList;
    if (multiple) {
        // Puts T2203 itself in use first, then lets the entries already on it decide each
        // province's forms.
        if (int i = fl.indexOf("T2203"); i >= 0 && !fl.getFormUsed(i)) tp->addForm("T2203");
        for (const auto& j : kByLine)
            if (std::string(j.code) != "NR") t->setMJForms(j.code);
        return;
    }
    for (int i = 0; i < fl.iFormcount(); ++i) {
        const std::string name = fl.getForm(i);
        // S5AMJ is left as it is. T2203 doesn't end in MJ either, so it keeps its entries, and
        // line10 and line15 therefore test severalJurisdictions themselves.
        if (name == "S5AMJ" || name.size() < 4 || name.compare(name.size() - 2, 2, "MJ") != 0 || !fl.getFormUsed(i))
            continue;
        fl.setFormUsed(i, false);
        recordSwitchedOff(tp->form(name));
    }
    for (const auto& j : kByLine) delForm479(j.code);
    platform::navigator().generateFormList();
}

void FormT2203::addForm479(const std::string& code) {
    Taxpayer* tp = currentReturn();
    // The province of residence is passed over here and in delForm479, so the allocation never
    // switches that province's own credit forms.
    if (!tp || code == provinceOf(tp)) return;
    formlist& fl = tp->formList;
    for (const std::string& form : creditForms479(code))
        for (int i = 0; i < fl.iFormcount(); ++i)
            if (fl.getForm(i) == form && !fl.getFormUsed(i)) {
                tp->addForm(form);
                calExternal(form, 0);
            }
}

void FormT2203::delForm479(const std::string& code) {
    Taxpayer* tp = currentReturn();
    if (!tp || code == provinceOf(tp)) return;
    formlist& fl = tp->formList;
    for (const std::string& form : creditForms479(code))
        for (int i = 0; i < fl.iFormcount(); ++i)
            if (fl.getForm(i) == form && fl.getFormUsed(i)) fl.setFormUsed(i, false);
}

} // namespace t1
