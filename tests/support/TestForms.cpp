#include "tests/support/TestForms.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Session.h"

#include <string>
#include <vector>

namespace t1::test {

namespace {

class FormA : public FormData {
public:
    using Self = FormA;
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_fields({{"x", kMoney}, {"y", kMoney}, {"t", kText}, {"z", kMoney}, {"pct", kPercent, 0, 2},
                    {"whole", kMoney, 0, 0}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(y), CALC(z)}};
        return t;
    }
    void y_cal() { result(num("x") * 2); }
    void z_cal() { result(num("x") + fieldSumValue("box1", "M")); }
};
class FormAs : public FormDef<FormA> {
public:
    void init() override { formName = "A"; add_formData(); }
    void add_cal_srcs() override { declare({{"y", "x"}, {"z", "x"}, {"z", "box1", "M"}}); }
};

class FormM : public FormData {
public:
    using Self = FormM;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"box1", kMoney}, {"plus1", kMoney}, {"name", kText}, {"whole", kMoney, 0, 0}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(plus1)}};
        return t;
    }
    void plus1_cal() { result(num("box1") + 1); }
};
class FormMs : public FormDef<FormM> {
public:
    void init() override { formName = "M"; add_formData(); }
    void add_cal_srcs() override { declare({{"plus1", "box1"}}); }
};

// A field of a later copy that only entries fill is read before it is made.
class FormW : public FormData {
public:
    using Self = FormW;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"first", kText}, {"box1", kMoney}, {"label", kText}, {"plus1", kMoney}, {"says", kText}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(plus1), CALC(says)}};
        return t;
    }
    void plus1_cal() { result(num("box1") + 1); }
    void says_cal() {
        const Value v = fv("label");
        resultText(v.isText() ? "text:" + v.str() : std::string("not text"));
    }
};
class FormWs : public FormDef<FormW> {
public:
    void init() override { formName = "W"; add_formData(); }
    void add_cal_srcs() override { declare({{"plus1", "box1"}, {"says", "label"}}); }
};

class FormProv : public FormData {
public:
    using Self = FormProv;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"tax", kMoney}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(tax)}};
        return t;
    }
    void tax_cal() { result(num("x", "A") / 10); }
};
template <const char* Name>
class FormProvs : public FormDef<FormProv> {
public:
    void init() override { formName = Name; add_formData(); }
    void add_cal_srcs() override { declare({{"tax", "x", "A"}}); }
};
constexpr char kON428[] = "ON428";
constexpr char kBC428[] = "BC428";
constexpr char kBC428MJ[] = "BC428MJ";

class FormT2203 : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"line52150", kMoney}, {"line52190", kMoney}, {"column2_ON", kMoney}, {"column2_BC", kMoney}});
    }
};
class FormT2203s : public FormDef<FormT2203> {
public:
    void init() override { formName = "T2203"; add_formData(); }
};

class FormSP : public FormData {
public:
    using Self = FormSP;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"mine", kMoney}, {"other", kMoney, 0, -1, nullptr, false, true}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(other)}};
        return t;
    }
    void other_cal() { result(num("mine")); }
};
class FormSPs : public FormDef<FormSP> {
public:
    void init() override { formName = "SP"; add_formData(); }
    void add_cal_srcs() override { declare({{"other", "mine"}}); }
};

class FormLZ : public FormData {
public:
    using Self = FormLZ;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"seen", kMoney}});
    }
    void add_internal_fields() override { new_fields({{"rest", kMoney}, {"preset", kMoney, 0, -1, "7"}}); }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(rest)}};
        return t;
    }
    void rest_cal() { result(num("seen") + 1); }
};
class FormLZs : public FormDef<FormLZ> {
public:
    void init() override {
        formName = "LZ";
        if (!session().initAllForm) internalField = true;
        add_formData();
    }
    void add_internal_srcs() override { declare({{"rest", "seen"}}); }
};

class FormSH : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"percentage_internal", kPercent, 0, 4}, {"amount", kMoney, 8}});
    }
};
class FormSHs : public FormDef<FormSH> {
public:
    void init() override { formName = "SH"; add_formData(); }
};

class FormRD : public FormData {
public:
    using Self = FormRD;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"got", kMoney}, {"calls", kNumber}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(got)}};
        return t;
    }
    void got_cal() { result(num("amount", "SH")); }
};
class FormRDs : public FormDef<FormRD> {
public:
    void init() override { formName = "RD"; add_formData(); }
    void add_cal_srcs() override { declare({{"got", "amount", "SH"}}); }
};

class FormCH : public FormData {
public:
    using Self = FormCH;
    void add_fields() override {
        FormData::add_fields();
        for (int r = 1; r <= 12; ++r) new_field("col_line" + std::to_string(r), kMoney, 0, -1, nullptr, true);
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{}, {CHART(col_line)}};
        return t;
    }
    void col_line_cal(int row) { result(row * num("x", "A")); }
};
class FormCHs : public FormDef<FormCH> {
public:
    void init() override { formName = "CH"; add_formData(); }
    void add_cal_srcs() override {
        for (int r = 1; r <= 12; ++r) add_field_src("col_line" + std::to_string(r), "x", "A");
    }
};

class FormCHAIN : public FormData {
public:
    using Self = FormCHAIN;
    void add_fields() override {
        FormData::add_fields();
        new_field("f0", kMoney);
        for (int r = 1; r <= 99; ++r) new_field("a_line" + std::to_string(r), kMoney, 0, -1, nullptr, true);
        new_field("last", kMoney);
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(last)}, {CHART(a_line)}};
        return t;
    }
    // a_line<row> = the cell before + 1 (f0 before row 1); last = a_line99 + 1.
    void a_line_cal(int row) {
        // The names are made once, as a form's own names are written once.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> v{"f0"};
            for (int r = 1; r < 99; ++r) v.push_back("a_line" + std::to_string(r));
            return v;
        }();
        result(num(names[static_cast<size_t>(row - 1)]) + 1);
    }
    void last_cal() { result(num("a_line99") + 1); }
};
class FormCHAINs : public FormDef<FormCHAIN> {
public:
    void init() override { formName = "CHAIN"; add_formData(); }
    void add_cal_srcs() override {
        add_field_src("a_line1", "f0");
        for (int r = 2; r <= 99; ++r) add_field_src("a_line" + std::to_string(r), "a_line" + std::to_string(r - 1));
        add_field_src("last", "a_line99");
    }
};

class FormNOCALC : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"in", kMoney}, {"out", kMoney}});
    }
};
class FormNOCALCs : public FormDef<FormNOCALC> {
public:
    void init() override { formName = "NOCALC"; add_formData(); }
    void add_cal_srcs() override { declare({{"out", "in"}}); }
};

class FormLOOP : public FormData {
public:
    using Self = FormLOOP;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"a", kMoney}, {"b", kMoney}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(a), CALC(b)}};
        return t;
    }
    void a_cal() { result(num("b") + 1); }
    void b_cal() { result(num("a") + 1); }
};
class FormLOOPs : public FormDef<FormLOOP> {
public:
    void init() override { formName = "LOOP"; add_formData(); }
    void add_cal_srcs() override { declare({{"a", "b"}, {"b", "a"}}); }
};

class FormID : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"ReFile", kText}, {"self_employ_province", kText}, {"dec31_province_internal", kText}});
    }
};
class FormIDs : public FormDef<FormID> {
public:
    void init() override { formName = "ID"; add_formData(); }
};

class FormD1 : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"v", kMoney}});
    }
};
class FormD1s : public FormDef<FormD1> {
public:
    void init() override { formName = "D1"; add_formData(); }
};

class FormCC : public FormData {
public:
    using Self = FormCC;
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"in", kMoney}, {"out", kMoney}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(out)}};
        return t;
    }
    void out_cal() { result(num("in") * 3); }
};
class FormCCs : public FormDef<FormCC> {
public:
    void init() override { formName = "CC"; add_formData(); }
    void add_cal_srcs() override { declare({{"out", "in"}}); }
};

} // namespace

const Registry& testRegistry() {
    static const Registry reg = {
        {"ID", "N", false, "Identification", false, &makeForm<FormIDs>},
        {"A", "N", false, "Form_A", false, &makeForm<FormAs>},
        {"M", "N", true, "Slips", false, &makeForm<FormMs>},
        {"W", "N", true, "Waiting", false, &makeForm<FormWs>},
        {"ON428", "P", false, "Ontario_tax", false, &makeForm<FormProvs<kON428>>},
        {"BC428", "P", false, "BC_tax", false, &makeForm<FormProvs<kBC428>>},
        {"BC428MJ", "P", false, "BC_tax_MJ", false, &makeForm<FormProvs<kBC428MJ>>},
        {"T2203", "N", false, "Allocation", false, &makeForm<FormT2203s>},
        {"SP", "N", false, "Spouse", false, &makeForm<FormSPs>},
        {"LZ", "N", false, "Lazy", true, &makeForm<FormLZs>},
        {"SH", "N", true, "Share", false, &makeForm<FormSHs>},
        {"RD", "N", false, "Reader", false, &makeForm<FormRDs>},
        {"CH", "N", false, "Chart", false, &makeForm<FormCHs>},
        {"CHAIN", "N", false, "Chain", false, &makeForm<FormCHAINs>},
        {"NOCALC", "N", false, "Missing", false, &makeForm<FormNOCALCs>},
        {"LOOP", "N", false, "Loop", false, &makeForm<FormLOOPs>},
        {"D1", "D", true, "Always", false, &makeForm<FormD1s>},
        {"CC", "C", true, "Own_graph", false, &makeForm<FormCCs>},
    };
    return reg;
}

std::string testCatalogue() { return catalogueText(testRegistry()); }

} // namespace t1::test
