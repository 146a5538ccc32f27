#include "linemaps/Reads.h"

#include "forms/FormsState.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <charconv>

namespace t1::linemaps {

namespace {
std::vector<MissedRead>& misses() {
    static std::vector<MissedRead> list;
    return list;
}
} // namespace

std::string fixedText(double v, int decimals) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

std::string whole(double v) {
    const double r = roundWhole(v);
    return fixedText(r == 0 ? 0.0 : r, 0);
}

std::string zeroFilled(double v, int digits) {
    std::string s = whole(v);
    const size_t sign = !s.empty() && s[0] == '-' ? 1 : 0;
    if (static_cast<int>(s.size()) < digits) s.insert(sign, static_cast<size_t>(digits) - s.size(), '0');
    return s;
}

FieldData* fieldAt(std::string_view field, std::string_view form, int copy, int ret) {
    Taxpayer* tp = taxpayerAt(ret < 0 ? session().currTaxpayer : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return nullptr;
    FormData* c = d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
    if (!c) return nullptr;
    FieldData* f = c->field(field);
    if (!f) {
        auto& list = misses();
        bool known = false;
        for (const MissedRead& m : list) known = known || (m.form == form && m.field == field);
        if (!known && list.size() < 1000) list.push_back({std::string(form), std::string(field)});
    }
    return f;
}

double amount(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldAt(field, form, copy, ret);
    return f ? f->fieldRoundValue().num() : 0;
}

std::string textOf(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldAt(field, form, copy, ret);
    return f ? f->fieldValue().str() : std::string();
}

double sumOf(std::string_view field, std::string_view form, int ret) {
    Taxpayer* tp = taxpayerAt(ret < 0 ? session().currTaxpayer : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return 0;
    double sum = 0;
    for (size_t i = 0; i < d->formDatas.size(); ++i)
        if (FieldData* f = fieldAt(field, form, static_cast<int>(i), ret)) sum += f->fieldRoundValue().num();
    return sum;
}

int countOf(std::string_view field, std::string_view form, int ret) {
    Taxpayer* tp = taxpayerAt(ret < 0 ? session().currTaxpayer : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return 0;
    int n = 0;
    for (size_t i = 0; i < d->formDatas.size(); ++i) {
        FieldData* f = fieldAt(field, form, static_cast<int>(i), ret);
        if (!f) continue;
        // A text that spells zero ("0.000000") is not an entry.
        Value v = f->fieldValue();
        const std::string t = v.isText() ? v.str() : std::string();
        if (v.isText() ? (isNumeric(t) ? numberOf(t) != 0 : !t.empty()) : v.num() != 0) ++n;
    }
    return n;
}

const std::string& residence() { return currProvince; }

const std::vector<MissedRead>& missedReads() { return misses(); }
void clearMissedReads() { misses().clear(); }

} // namespace t1::linemaps
