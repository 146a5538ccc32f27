#include "review/RuleKit.h"

#include "document/ReFile.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <chrono>
#include <cmath>

namespace t1::review {

namespace {
Taxpayer* ret_(int ret) { return taxpayerAt(ret < 0 ? currTaxpayer : ret); }

// The field of a copy of a form of a return, or nullptr (form not built).
FieldData* fieldOf(std::string_view field, std::string_view form, int copy, int ret) {
    Taxpayer* tp = ret_(ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return nullptr;
    FormData* c = d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
    return c ? c->field(field) : nullptr;
}

const std::vector<FormData*> kNoCopies;
} // namespace

const char* const kMJProvinces[12] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};

double num(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldOf(field, form, copy, ret);
    return f ? f->fieldValue().num() : 0;
}

long whole(std::string_view field, std::string_view form, int copy, int ret) {
    return static_cast<long>(std::trunc(num(field, form, copy, ret)));
}

std::string text(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldOf(field, form, copy, ret);
    return f ? f->fieldValue().str() : std::string();
}

bool filled(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldOf(field, form, copy, ret);
    return f && !f->fieldValue().str().empty();
}

bool shown(std::string_view field, std::string_view form, int copy, int ret) {
    FieldData* f = fieldOf(field, form, copy, ret);
    return f && !f->dispValue.empty();
}

double sum(std::string_view field, std::string_view form, int ret) {
    double s = 0;
    for (FormData* c : copies(form, ret)) s += cnum(*c, field);
    return s;
}

double countNonZero(std::string_view field, std::string_view form, int ret) {
    double n = 0;
    for (FormData* c : copies(form, ret))
        if (FieldData* f = c->field(field)) {
            Value v = f->fieldValue();
            if (v.isNumber() ? v.num() != 0 : !v.str().empty()) n += 1;
        }
    return n;
}

const std::vector<FormData*>& copies(std::string_view form, int ret) {
    Taxpayer* tp = ret_(ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return kNoCopies;
    return d->formDatas;
}

int copyCount(std::string_view form, int ret) { return static_cast<int>(copies(form, ret).size()); }

double cnum(const FormData& c, std::string_view field) {
    FieldData* f = c.field(field);
    return f ? f->fieldValue().num() : 0;
}

std::string ctext(const FormData& c, std::string_view field) {
    FieldData* f = c.field(field);
    return f ? f->fieldValue().str() : std::string();
}

bool cfilled(const FormData& c, std::string_view field) { return !ctext(c, field).empty(); }

std::vector<FormData*> subCopies(const FormData& c, std::string_view subForm) {
    auto* sup = dynamic_cast<const FormDataSup*>(&c);
    if (!sup) return {};
    auto* list = sup->subFormList(subForm);
    return list ? *list : std::vector<FormData*>{};
}

bool catalogueOff(std::string_view form, int ret) {
    Taxpayer* tp = ret_(ret);
    if (!tp) return false;
    int i = tp->formList.indexOf(form);
    return i >= 0 && !tp->formList.getFormUsed(i);
}

bool catalogueUsed(std::string_view form, int ret) {
    Taxpayer* tp = ret_(ret);
    if (!tp) return false;
    int i = tp->formList.indexOf(form);
    return i >= 0 && tp->formList.getFormUsed(i);
}

std::string province() { return currProvince; }
bool couple() { return taxpayerNumber == 2; }
int otherReturn() { return 1 - currTaxpayer; }
bool isMJ() { return text("self_employ_province", "ID") == "MJ"; }

bool allocated(std::string_view prov) {
    if (!isMJ()) return false;
    std::string line = lineFromProvMJ(prov);
    return !line.empty() && num(line, "T2203") != 0;
}

bool pastDeadline(int year, int month, int day) {
    // 00:00:00 of the day in the eastern zone (standard time, UTC-5).
    using namespace std::chrono;
    const long days = DateSerial(year, month, day).days;
    const system_clock::time_point limit{seconds{days * 86400L + 5L * 3600L}};
    return platform::clock().now() > limit;
}

void writeAnswer(std::string_view value, std::string_view field, std::string_view form, bool refreshPage) {
    FieldData* f = fieldOf(field, form, 0, -1);
    if (!f) return;
    const std::string before = f->dispValue;
    f->setFieldValue(value);
    if (f->dispValue == before) return;
    // The run holds inBatch, which keeps the accessor from recording; the
    // edit path's bookkeeping is done here instead.
    addField4ReFile(*f, before);
    if (thisWorkBook) thisWorkBook->saved = false;
    if (refreshPage && currForm == form) platform::formView().refresh();
}

std::string fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    auto it = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@' && it != args.end()) {
            out += *it++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace t1::review
