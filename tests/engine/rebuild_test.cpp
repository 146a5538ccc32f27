// A model built again: the links and calculations a later build takes from
// what the last one found must be those a build from scratch makes, even
// where the forms now declare their fields in another order, the return
// lists its forms in another order, or a list of links outlives its model.
#include "document/Session.h"
#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::test {
namespace {

// How the forms below declare their fields in the next build.
int layout = 0;

// "RB": total = a + b + OT.v; twice = total * 2. Its fields move with the layout.
class FormRB : public FormData {
public:
    using Self = FormRB;
    void add_fields() override {
        FormData::add_fields();
        if (layout == 0) new_fields({{"a", kMoney}, {"b", kMoney}, {"total", kMoney}, {"twice", kMoney}});
        else new_fields({{"twice", kMoney}, {"pad", kMoney}, {"total", kMoney}, {"b", kMoney}, {"a", kMoney}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(total), CALC(twice)}};
        return t;
    }
    void total_cal() { result(num("a") + num("b") + num("v", "OT")); }
    void twice_cal() { result(num("total") * 2); }
};
const LineDecl kRBLines[] = {{"total", "a b OT:v"}, {"twice", "total"}};
class FormRBs : public FormDef<FormRB> {
public:
    void init() override { formName = "RB"; add_formData(); }
    void add_cal_srcs() override { declareLines(*this, kRBLines); }
};

// "OT": v, entered; a field before it in the second layout.
class FormOT : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        if (layout == 0) new_fields({{"v", kMoney}});
        else new_fields({{"w", kMoney}, {"v", kMoney}});
    }
};
class FormOTs : public FormDef<FormOT> {
public:
    void init() override { formName = "OT"; add_formData(); }
};

// "PD": a form with no fields of interest, to move the others' places.
class FormPDs : public FormDef<FormOT> {
public:
    void init() override { formName = "PD"; add_formData(); }
};

template <class Def>
std::unique_ptr<FormBase> make(const FormRegistration&) { return std::make_unique<Def>(); }

const Registry& firstOrder() {
    static const Registry r = {{"RB", "D", false, "RB", false, &make<FormRBs>},
                               {"OT", "N", false, "OT", false, &make<FormOTs>}};
    return r;
}
const Registry& otherOrder() {
    static const Registry r = {{"PD", "N", false, "PD", false, &make<FormPDs>},
                               {"OT", "N", false, "OT", false, &make<FormOTs>},
                               {"RB", "D", false, "RB", false, &make<FormRBs>}};
    return r;
}

class Rebuild : public ::testing::Test {
protected:
    platform::testing::ScriptedPlatform ui;
    void build(const Registry& reg, int withLayout) {
        layout = withLayout;
        resetModel();
        ModelOptions o;
        o.registry = &reg;
        o.catalogue = catalogueText(reg);
        buildModel(o);
    }
    void TearDown() override {
        resetModel();
        layout = 0;
    }
    static FieldData* field(int tp, const char* form, const char* name) {
        return session().taxpayers[tp]->form(form)->copy(0)->field(name);
    }
    // Each return's RB.total reads its own a, b and OT.v, and each of them
    // lists RB.total among its dependants; a store recalculates the line.
    void expectLinkedAndWorking() {
        for (int tp = 0; tp < 2; ++tp) {
            SCOPED_TRACE("return " + std::to_string(tp));
            FieldData* total = field(tp, "RB", "total");
            ASSERT_NE(total, nullptr);
            const SrcFields& node = total->calculationLocal;
            ASSERT_EQ(node.srcField.size(), 3u);
            EXPECT_EQ(node.findSrc("a"), field(tp, "RB", "a"));
            EXPECT_EQ(node.findSrc("b"), field(tp, "RB", "b"));
            EXPECT_EQ(node.findSrc("v", "OT"), field(tp, "OT", "v"));
            for (FieldData* s : {field(tp, "RB", "a"), field(tp, "OT", "v")}) {
                ASSERT_EQ(s->calculation->destField.size(), 1u);
                EXPECT_EQ(s->calculation->destField[0].field, total);
            }
            EXPECT_EQ(total->calc != nullptr, true);
            EXPECT_EQ(field(tp, "RB", "a")->calc, nullptr);

            TaxpayerScope scope(tp);
            field(tp, "RB", "a")->setFieldValue("10");
            field(tp, "RB", "b")->setFieldValue("2.5");
            field(tp, "OT", "v")->setFieldValue(tp == 0 ? "100" : "200");
            EXPECT_DOUBLE_EQ(total->numValue, tp == 0 ? 112.5 : 212.5);
            EXPECT_DOUBLE_EQ(field(tp, "RB", "twice")->numValue, tp == 0 ? 225 : 425);
        }
        EXPECT_EQ(engineFaults().missingSource, 0);
    }
};

TEST_F(Rebuild, ALaterModelLinksAsTheFirstWhateverMovedBetweenThem) {
    const long faults = engineFaults().missingSource;
    build(firstOrder(), 0);
    expectLinkedAndWorking();
    build(firstOrder(), 0);   // the same again: everything where it was
    expectLinkedAndWorking();
    build(firstOrder(), 1);   // the fields declared in another order
    expectLinkedAndWorking();
    build(otherOrder(), 1);   // the forms in another order too
    expectLinkedAndWorking();
    build(otherOrder(), 0);
    expectLinkedAndWorking();
    EXPECT_EQ(engineFaults().missingSource, faults);
}

// A list of links kept while its model is taken apart keeps its entries
// while the next model takes room for its own.
TEST_F(Rebuild, AListKeptAcrossModelsKeepsItsEntries) {
    build(firstOrder(), 0);
    std::vector<FieldData> targets(40);
    LinkList kept;
    for (size_t i = 0; i < targets.size(); ++i)
        kept.push_back({LinkKey(internKey("kept" + std::to_string(i))), &targets[i]});
    build(firstOrder(), 1);
    build(firstOrder(), 0);
    expectLinkedAndWorking();
    ASSERT_EQ(kept.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(kept[i].field, &targets[i]);
        EXPECT_EQ(kept[i].key.view(), "kept" + std::to_string(i));
    }
}

} // namespace
} // namespace t1::test
