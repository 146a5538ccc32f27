// The selected financial data of the statements a NETFILE return carries:
// one group per statement copy marked for filing (two for a farm statement
// with its AgriStability and AgriInvest supplementary part), each walked
// from the statement's own template over that copy.
#include "cra/Builder.h"

#include "document/XmlSafe.h"
#include "forms/slips/Getters.h"
#include "linemaps/LineReader.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"

#include <cstdio>

namespace t1::cra {

namespace {

// NETFILE's limits on selected financial data.
constexpr int kMaxStatements = 12;
constexpr int kMaxCAIS = 3;

bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

std::string text(const FormData& c, std::string_view field) {
    const FieldData* f = c.field(field);
    return f ? f->value : std::string();
}

// The value of a field as the filing documents write it: its text, or its
// amount to the cent (the value type then rounds it once).
std::string fieldText(const FieldData* f) {
    if (!f) return "0";
    Value v = f->fieldRoundValue();
    return v.isText() ? v.str() : linemaps::money(v.num());
}

bool filesNothing(std::string_view v) { return v.empty() || v == "0" || v == "0.00" || v == "0" + decimalSep + "00"; }

// A date "yyyy-mm-dd" as three numbers; false when it is not one.
bool dateParts(const std::string& d, int& y, int& m, int& day) {
    return d.size() == 10 && std::sscanf(d.c_str(), "%4d-%2d-%2d", &y, &m, &day) == 3;
}

// Values the filing checks of every statement need and no single form
// answers: the end of the fiscal period, only when the period is at most
// twelve months long (empty otherwise, so a template that requires it
// reports the statement).
std::optional<std::string> checkedValue(const FormData& copy, std::string_view name) {
    if (!statementName(name)) return std::nullopt;
    auto from = callGetter(copy, "period_fromXML"), to = callGetter(copy, "period_toXML");
    if (!from || !to) return std::string();
    int fy, fm, fd, ty, tm, td;
    if (!dateParts(from->text, fy, fm, fd) || !dateParts(to->text, ty, tm, td)) return to->text;
    // Within twelve months: the end comes before the same day a year on.
    const bool within = std::make_tuple(ty, tm, td) < std::make_tuple(fy + 1, fm, fd);
    return within ? to->text : std::string();
}

std::optional<GetterAnswer> statementCall(const FormData& copy, std::string_view call) {
    if (auto v = checkedValue(copy, trim(call))) return GetterAnswer::of(*v);
    return callGetter(copy, call);
}

// The text a statement's own line or commodity source reads: a getter's
// answer, the copy's field ("(name)", or the first name of "(name,...)"),
// or the text itself.
std::string sourceValue(const FormData& copy, const std::string& source) {
    const std::string s = trim(source);
    if (!s.empty() && s[0] == '$') {
        auto a = statementCall(copy, s.substr(1));
        return !a ? std::string() : a->isFlag ? (a->yes ? "1" : "0") : a->text;
    }
    if (s.size() >= 2 && s[0] == '(' && s.back() == ')') {
        const std::string inner = s.substr(1, s.size() - 2);
        return fieldText(copy.field(trim(inner.substr(0, inner.find(',')))));
    }
    return s;
}

} // namespace

bool statementName(std::string_view name) { return name == "period_toXML12"; }

// ---------------------------------------------------------------- values

std::string Builder::nodeValueSFD(const std::string& spec, FormData& copy) {
    if (spec.empty()) return {};
    std::string v;
    if (spec[0] == '$') {
        auto a = statementCall(copy, spec.substr(1));
        if (!a) v = "0";
        else v = a->isFlag ? (a->yes ? "1" : "0") : a->text;
    } else if (spec[0] == '(') {
        std::string inner = spec.substr(1, spec.size() >= 2 && spec.back() == ')' ? spec.size() - 2 : spec.size() - 1);
        const size_t comma = inner.find(',');
        const FieldData* f = comma == std::string::npos
                                 ? copy.field(trim(inner))
                                 : linemaps::fieldAt(trim(inner.substr(0, comma)), trim(inner.substr(comma + 1)));
        if (!f) v = "0";
        else {
            Value val = f->fieldRoundValue();
            v = val.isText() ? val.str() : linemaps::netfileWhole(val.num());
        }
    } else {
        v = spec;
    }
    return replaceQuotation(v);
}

void Builder::createXMLFieldSFD(xmlNode* e, int row, FormDataSFD& copy) {
    const std::string& code = copy.getNetfileFieldName(row);
    const std::string& type = copy.getNetfileFieldType(row);
    const std::string value = sourceValue(copy, copy.getNetfileFieldValueType(row));
    if (filesNothing(value)) return;
    if (type != "A" && type != "N" && type != "$" && type != "$/C") {
        MsgBox("Wrong format " + type + " found in field: " + code);
        appendLine(e, code, {});
        return;
    }
    // One rounding per value type, the same as the return's own lines.
    if (std::optional<std::string> written = linemaps::netfileValue(type, value))
        appendLine(e, code, replaceQuotation(*written));
}

void Builder::createCommodity(xmlNode* e, int row, FormDataSFD& copy, int type) {
    const bool sale = type == 1;
    const std::string codeSource = sale ? copy.getCommoditySaleFieldName(row) : copy.getCommodityPurchaseFieldName(row);
    const std::string valueType = sale ? copy.getCommoditySaleFieldType(row) : copy.getCommodityPurchaseFieldType(row);
    const std::string amountSource =
        sale ? copy.getCommoditySaleFieldValueType(row) : copy.getCommodityPurchaseFieldValueType(row);
    const std::string amount = sourceValue(copy, amountSource);
    if (filesNothing(amount) || numberOf(amount) == 0) return;
    const std::string code = sourceValue(copy, codeSource);
    if (filesNothing(code) || numberOf(code) == 0) return;
    char codeText[32];
    std::snprintf(codeText, sizeof codeText, "%03d", static_cast<int>(numberOf(code)));
    xmlNode* c = newElement("sfd", "CommodityCode");
    setText(c, codeText);
    xmlAddChild(e, c);
    if (valueType != "N" && valueType != "$" && valueType != "$/C") {
        MsgBox("Wrong format " + valueType + " found in field: " + codeSource);
        return;
    }
    std::optional<std::string> written = linemaps::netfileValue(valueType, amount);
    xmlNode* a = newElement("sfd", "CommodityAmount");
    setText(a, written.value_or("0"));
    xmlAddChild(e, a);
}

// ---------------------------------------------------------------- the walk over a copy

void Builder::createXMLSFD2(xmlNode* templ, xmlNode* out, FormData& copy) {
    if (!templ) return;
    if (attrOr(templ, "group") == "sfd" && attrOr(templ, "name") == "SelectedFinancialData" &&
        templ == xmlDocGetRootElement(templ->doc)) {
        xmlNode* group = newElement("sfd", "SelectedFinancialData");
        xmlAddChild(out, group);
        out = group;
    }
    auto* sfdCopy = dynamic_cast<FormDataSFD*>(&copy);
    for (xmlNode* c = templ->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            const std::string prefix = attrOr(c, "group"), name = attrOr(c, "name"), required = attrOr(c, "required");
            xmlNode* n = newElement(prefix, name);
            if (!n) continue;
            if (!required.empty() && required[0] == 'C') {
                const std::string call = trim(required.size() > 2 ? required.substr(2) : std::string());
                auto a = statementCall(copy, call);
                if (!a || !a->isFlag || !a->yes) {
                    xmlFreeNode(n);
                    continue;
                }
                if (c->children) createXMLSFD2(c, n, copy);
                xmlAddChild(out, n);
            } else if (!required.empty() && required[0] == 'O') {
                if (c->children) createXMLSFD2(c, n, copy);
                if (n->children) xmlAddChild(out, n);
                else xmlFreeNode(n);
            } else if (prefix == "comm" && name == "ReturnLine") {
                appendEachRow(out, n, sfdCopy ? sfdCopy->fieldCount : 0,
                              [&](xmlNode* e, int row) { createXMLFieldSFD(e, row, *sfdCopy); });
            } else if (prefix == "sfd" && name == "Commodity") {
                ++commodityType_;
                const int rows = !sfdCopy ? 0 : commodityType_ == 1 ? sfdCopy->commoditySaleCount
                                                                      : sfdCopy->commodityPurchaseCount;
                const int type = commodityType_;
                appendEachRow(out, n, rows, [&](xmlNode* e, int row) { createCommodity(e, row, *sfdCopy, type); });
            } else {
                if (c->children) createXMLSFD2(c, n, copy);
                xmlAddChild(out, n);
            }
        } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            const std::string content = c->content ? reinterpret_cast<const char*>(c->content) : "";
            if (trim(content, " \t\r\n").empty()) continue;
            checkValue(templ, out, nodeValueSFD(content, copy), true, &copy);
        }
    }
}

// ---------------------------------------------------------------- the statements of the return

void Builder::createXMLSFD1(xmlNode* parent) {
    Taxpayer* tp = taxpayerAt(session().currTaxpayer);
    if (!tp) return;
    int documents = 0, cais = 0;
    auto refuse = [&](const std::string& message) {
        MsgBox(message);
        errorno = -1;
    };
    auto walk = [&](const std::string& name, FormData& copy) {
        if (readXMLSFD(name)) createXMLSFD2(rootNodeSFD(), parent, copy);
        ++documents;
    };
    auto marked = [](const FormData& c, int pass) {
        const FieldData* f = c.field("netfile");
        return f && numberOf(f->value) == pass && !f->value.empty();
    };
    const std::string tooMany =
        "You aren't eligible to Netfile: more than " + std::to_string(kMaxStatements) +
        " sources of self-employment and/or AgriStability and AgriInvest Programs and/or rental income(loss) "
        "and/or employment expense.";
    // Pass 1: the statements of income.
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* d = tp->allForms.objectAtIndex(i);
        const std::string& form = d->formName;
        static const char* const kPass1[] = {"T776", "T2125", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274", "T5013"};
        const char* kind = nullptr;
        for (const char* k : kPass1)
            if (startsWith(form, k)) {
                kind = k;
                break;
            }
        if (!kind) continue;
        const std::string k = kind;
        const bool farm = k == "T1163" || k == "T1164" || k == "T1273" || k == "T1274";
        for (FormData* c : d->formDatas) {
            if (farm) commodityType_ = 0;
            if (marked(*c, 1)) {
                if (k == "T2125") {
                    walk(text(*c, "part1").empty() ? "T2125P" : "T2125B", *c);
                } else if (k == "T5013") {
                    auto code = callGetter(*c, "business_code");
                    static const char* const kT5013[] = {"T5013R", "T5013B", "T5013P", "T5013FI", "T5013FA"};
                    const int n = code ? static_cast<int>(numberOf(code->text)) : 0;
                    if (n >= 1 && n <= 5) walk(kT5013[n - 1], *c);
                    else logLine("T5013 marked for filing with business code " + std::to_string(n));
                } else {
                    walk(k, *c);
                    if ((k == "T1273" || k == "T1274") && numberOf(text(*c, "CAIS")) == 3) {
                        walk("CAIS", *c);
                        ++cais;
                    }
                }
            }
            if (cais > kMaxCAIS) {
                refuse("You aren't eligible to Netfile: more than 3 AgriStability and AgriInvest Programs "
                       "Supplementary form SFD.");
                return;
            }
            if (documents > kMaxStatements) {
                refuse(tooMany);
                return;
            }
        }
    }
    // Pass 2: employment expenses and the principal residence.
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* d = tp->allForms.objectAtIndex(i);
        const std::string& form = d->formName;
        std::string name;
        if (startsWith(form, "T777") && !d->isSubForm) name = "T777";
        else if (startsWith(form, "TL2")) name = "TL2";
        else if (form == "T2091(IND)") name = "T2091(IND)";
        else if (startsWith(form, "T1255")) name = "T1255";
        else continue;
        for (FormData* c : d->formDatas) {
            if (marked(*c, 2)) {
                walk(name, *c);
                ++cais;
            }
            if (documents > kMaxStatements) {
                refuse(tooMany);
                return;
            }
        }
    }
}

} // namespace t1::cra
