#include "planners/Trials.h"

#include "document/Resources.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Listener.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cstdio>

namespace t1::planners {

namespace {

FieldData* fieldOf(int ret, const std::string& form, const std::string& field) {
    Taxpayer* tp = taxpayerAt(ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || d->internalField) return nullptr;
    FormData* c = d->copy(0);
    return c ? c->field(field) : nullptr;
}

int returnsInUse() { return session().taxpayerNumber == 2 && taxpayerAt(1) ? 2 : 1; }

} // namespace

double balance(int ret) { return amount(ret, "T1", "line48400_48500"); }

double amount(int ret, const std::string& form, const std::string& field) {
    const FieldData* f = fieldOf(ret, form, field);
    return f ? f->numValue : 0;
}

bool shows(int ret, const std::string& form, const std::string& field) {
    const FieldData* f = fieldOf(ret, form, field);
    return f && !f->dispValue.empty();
}

std::string amountText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}

void buildForm(int ret, const char* form) {
    Taxpayer* tp = ret >= 0 ? taxpayerAt(ret) : nullptr;
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d || !d->internalField) return;
    bool marks[2][3] = {};
    for (int r = 0; r < 2; ++r)
        if (Taxpayer* t = taxpayerAt(r)) {
            marks[r][0] = t->returnReviewed;
            marks[r][1] = t->reviewDone;
            marks[r][2] = t->barcodeReviewDone;
        }
    {
        TaxpayerScope scope(ret);
        tp->addForm(form);
    }
    for (int r = 0; r < 2; ++r)
        if (Taxpayer* t = taxpayerAt(r)) {
            t->returnReviewed = marks[r][0];
            t->reviewDone = marks[r][1];
            t->barcodeReviewDone = marks[r][2];
        }
}

Trials::Trials() { note(); }

Trials::~Trials() { undo(); }

void Trials::note() {
    inputs_.clear();
    written_.clear();
    marks_.clear();
    for (int ret = 0; ret < returnsInUse(); ++ret) {
        Taxpayer* tp = taxpayerAt(ret);
        marks_.push_back({tp->returnReviewed, tp->reviewDone, tp->barcodeReviewDone});
        for (size_t i = 0; i < tp->allForms.count(); ++i) {
            FormBase* d = tp->allForms.objectAtIndex(i);
            if (!d || d->internalField) continue;
            for (FormData* c : d->formDatas)
                for (size_t k = 0; k < c->fieldDatas.size(); ++k) {
                    FieldData* f = c->fieldDatas.at(k);
                    // A calculated field follows its sources back.
                    if (f && !f->calc && !f->inChart) inputs_.push_back({f, f->value});
                }
        }
    }
}

void Trials::write(const FieldWrite& w) {
    FieldData* f = fieldOf(w.ret, w.form, w.field);
    if (!f) return;
    written_.emplace(f, f->value);   // the first write keeps the value before
    ++writes_;
    f->setFieldValue(amountText(w.amount));
}

double Trials::combined() const {
    double total = 0;
    for (int ret = 0; ret < returnsInUse(); ++ret) total += balance(ret);
    return total;
}

void Trials::undo() {
    // The fields written first (some are calculated fields a planner writes
    // over), then any input a calculation changed on the way.
    for (auto& [f, before] : written_)
        if (f->value != before) f->setFieldValue(before);
    written_.clear();
    for (const Noted& n : inputs_)
        if (n.field->value != n.value) n.field->setFieldValue(n.value);
    for (size_t ret = 0; ret < marks_.size(); ++ret)
        if (Taxpayer* tp = taxpayerAt(static_cast<int>(ret))) {
            tp->returnReviewed = marks_[ret].reviewed;
            tp->reviewDone = marks_[ret].done;
            tp->barcodeReviewDone = marks_[ret].barcode;
        }
}

void Trials::apply(const std::vector<FieldWrite>& writes) {
    undo();
    std::vector<bool> changed(2, false);
    for (const FieldWrite& w : writes) {
        FieldData* f = fieldOf(w.ret, w.form, w.field);
        if (!f) continue;
        const std::string before = f->value;
        setFieldValue(amountText(w.amount), w.field, w.form, 0, w.ret);
        if (f->value != before) changed[static_cast<size_t>(w.ret)] = true;
    }
    for (int ret = 0; ret < returnsInUse(); ++ret)
        if (changed[static_cast<size_t>(ret)] && !getFieldValue("returnNetfiled", "ID", 0, ret).str().empty())
            setFieldValue(todayText(), "returnAmended", "ID", 0, ret);
    modelListener().returnChanged();
    note();
}

} // namespace t1::planners
